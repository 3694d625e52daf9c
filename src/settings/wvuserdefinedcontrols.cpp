#include "wvuserdefinedcontrols.h"

#include <algorithm>

#include "app/zatta.h"
#include "wvkeyassign.h"
#include "wvuserkey.h"

WvUserDefinedControls::WvUserDefinedControls(QObject* parent)
    : QObject(parent)
{
    m_userKeys.reserve(kUserKeyCount);
    for (int key = 0; key < kUserKeyCount; ++key)
        m_userKeys.append(new WvUserKey(key >= kPanelKeyCount, this));
    for (int i = 0; i < kFootSwitches; ++i)
        m_footSw.append(new WvKeyAssign(this));
    for (int i = 0; i < kGpios; ++i) {
        m_gpioIn.append(new WvKeyAssign(this));
        m_gpioOut.append(new WvKeyAssign(this));
    }
}

WvUserDefinedControls::~WvUserDefinedControls() = default;

bool WvUserDefinedControls::isUserKeyAssigned(int key, int function, const QList<int>& params) const
{
    if (key < 0 || key >= m_userKeys.size())
        return false;
    const WvKeyAssign* a = m_userKeys.at(key)->assign();
    if (a->keyFunc() != function)
        return false;
    const QList<int> held = a->param();
    const int compared = function == 21 ? std::min<int>(2, int(params.size())) : int(params.size());
    if (held.size() < compared)
        return false;
    for (int i = 0; i < compared; ++i) {
        if (held.at(i) != params.at(i))
            return false;
    }
    return true;
}

int WvUserDefinedControls::setUserKeyAssign(int key, int function, const QList<int>& params)
{
    if (key < 0 || key >= m_userKeys.size())
        return -1;
    m_userKeys.at(key)->setKeyFuncParam(function, params);
    Q_EMIT userKeyChanged(key);
    return 0;
}

WvUserKey* WvUserDefinedControls::userKeyAt(int key) const
{
    if (key < 0 || key >= m_userKeys.size())
        return nullptr;
    return m_userKeys.at(key);
}

WvKeyAssign* WvUserDefinedControls::userKeyAssignAt(int key) const
{
    WvUserKey* userKey = userKeyAt(key);
    return userKey ? userKey->assign() : nullptr;
}

namespace {
template<typename T>
QList<QObject*> asObjects(const QList<T*>& list)
{
    return QList<QObject*>(list.cbegin(), list.cend());
}
} // namespace

QList<QObject*> WvUserDefinedControls::userKeyObjects() const
{
    return asObjects(m_userKeys);
}

QList<QObject*> WvUserDefinedControls::footSwObjects() const
{
    return asObjects(m_footSw);
}

QList<QObject*> WvUserDefinedControls::gpioInObjects() const
{
    return asObjects(m_gpioIn);
}

QList<QObject*> WvUserDefinedControls::gpioOutObjects() const
{
    return asObjects(m_gpioOut);
}

void WvUserDefinedControls::setExtUserKeyLed(int key, int status)
{
    if (key < 0 || key >= m_extUserKeyLed.size() || m_extUserKeyLed.at(key) == status)
        return;
    m_extUserKeyLed[key] = status;
    Q_EMIT extUserKeyLedChanged();
}

void WvUserDefinedControls::setExtUserKeyLedColor(int key, int colour)
{
    if (key < 0 || key >= m_extUserKeyLedColor.size() || m_extUserKeyLedColor.at(key) == colour)
        return;
    m_extUserKeyLedColor[key] = colour;
    Q_EMIT extUserKeyLedColorChanged();
}

int WvUserDefinedControls::setUserKeyColor(int key, int colour)
{
    if (key < 0 || key >= m_userKeyColor.size())
        return -1;
    m_userKeys.at(key)->setColorId(colour);
    // A Solo key's extension LED shows the solo state, not the key colour.
    if (key >= kPanelKeyCount && m_userKeys.at(key)->assign()->keyFunc() != 3)
        setExtUserKeyLedColor(key - kPanelKeyCount, colour);
    if (m_userKeyColor.at(key) != colour) {
        m_userKeyColor[key] = colour;
        Q_EMIT userKeyColorChanged();
    }
    Q_EMIT userKeyChanged(key);
    return 0;
}

int WvUserDefinedControls::setUserKeyName(int key, const QString& name)
{
    if (key < 0 || key >= m_userKeyName.size())
        return -1;
    m_userKeys.at(key)->setName(name);
    if (m_userKeyName.at(key) != name) {
        m_userKeyName[key] = name;
        Q_EMIT userKeyNameChanged();
    }
    return 0;
}

namespace {
int storeAssignment(const QList<WvKeyAssign*>& list, int index, int function, const QList<int>& params)
{
    if (index < 0 || index >= list.size())
        return -1;
    list.at(index)->setKeyFuncParam(function, params);
    return 0;
}

WvKeyAssign* assignmentAt(const QList<WvKeyAssign*>& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}
} // namespace

int WvUserDefinedControls::setFootSwAssign(int index, int function, const QList<int>& params)
{
    if (storeAssignment(m_footSw, index, function, params) < 0)
        return -1;
    Q_EMIT footSwAssignChanged(index);
    return 0;
}

int WvUserDefinedControls::setGpioInAssign(int index, int function, const QList<int>& params)
{
    if (storeAssignment(m_gpioIn, index, function, params) < 0)
        return -1;
    Q_EMIT gpioInAssignChanged(index);
    return 0;
}

int WvUserDefinedControls::setGpioOutAssign(int index, int function, const QList<int>& params)
{
    if (storeAssignment(m_gpioOut, index, function, params) < 0)
        return -1;
    Q_EMIT gpioOutAssignChanged(index);
    if (Zatta* zatta = Zatta::instance())
        Q_EMIT zatta->gpioOutAssignChanged(index);
    return 0;
}

WvKeyAssign* WvUserDefinedControls::footSwAt(int index) const
{
    return assignmentAt(m_footSw, index);
}

WvKeyAssign* WvUserDefinedControls::gpioInAt(int index) const
{
    return assignmentAt(m_gpioIn, index);
}

WvKeyAssign* WvUserDefinedControls::gpioOutAt(int index) const
{
    return assignmentAt(m_gpioOut, index);
}

void WvUserDefinedControls::setFootSwPolarity(int polarity)
{
    if (m_footSwPolarity == polarity)
        return;
    m_footSwPolarity = polarity;
    Q_EMIT footSwPolarityChanged(polarity);
}

void WvUserDefinedControls::setFaderStartLevel(int level)
{
    if (m_faderStartLevel == level)
        return;
    m_faderStartLevel = level;
    Q_EMIT faderStartLevelChanged(level);
}

void WvUserDefinedControls::setIsSmallExtensionUserKey(bool small)
{
    if (m_isSmallExtensionUserKey == small)
        return;
    m_isSmallExtensionUserKey = small;
    Q_EMIT isSmallExtensionUserKeyChanged(small);
}
