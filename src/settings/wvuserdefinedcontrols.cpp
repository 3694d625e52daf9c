#include "wvuserdefinedcontrols.h"

#include <algorithm>

#include "app/zatta.h"

WvUserDefinedControls::WvUserDefinedControls(QObject* parent)
    : QObject(parent)
{
}

WvUserDefinedControls::~WvUserDefinedControls() = default;

bool WvUserDefinedControls::isUserKeyAssigned(int key, int function, const QList<int>& params) const
{
    if (key < 0 || key >= m_userKeys.size())
        return false;
    const Assignment& a = m_userKeys.at(key);
    if (a.function != function)
        return false;
    const int compared = function == 21 ? std::min<int>(2, int(params.size())) : int(params.size());
    if (a.params.size() < compared)
        return false;
    for (int i = 0; i < compared; ++i) {
        if (a.params.at(i) != params.at(i))
            return false;
    }
    return true;
}

void WvUserDefinedControls::setUserKeyAssignment(int key, int function, const QList<int>& params)
{
    if (key < 0 || key >= m_userKeys.size())
        return;
    m_userKeys[key] = Assignment{function, params};
    Q_EMIT userKeyChanged(key);
}

const WvUserDefinedControls::Assignment* WvUserDefinedControls::userKeyAt(int key) const
{
    if (key < 0 || key >= m_userKeys.size())
        return nullptr;
    return &m_userKeys.at(key);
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

void WvUserDefinedControls::setUserKeyColor(int key, int colour)
{
    if (key < 0 || key >= m_userKeyColor.size() || m_userKeyColor.at(key) == colour)
        return;
    m_userKeyColor[key] = colour;
    Q_EMIT userKeyColorChanged();
}

int WvUserDefinedControls::setUserKeyName(int key, const QString& name)
{
    if (key < 0 || key >= m_userKeyName.size())
        return -1;
    if (m_userKeyName.at(key) != name) {
        m_userKeyName[key] = name;
        Q_EMIT userKeyNameChanged();
    }
    return 0;
}

namespace {
int storeAssignment(QList<WvUserDefinedControls::Assignment>& list, int index, int function,
                    const QList<int>& params)
{
    if (index < 0 || index >= list.size())
        return -1;
    list[index] = WvUserDefinedControls::Assignment{function, params};
    return 0;
}

const WvUserDefinedControls::Assignment* assignmentAt(const QList<WvUserDefinedControls::Assignment>& list,
                                                      int index)
{
    return index >= 0 && index < list.size() ? &list.at(index) : nullptr;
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

const WvUserDefinedControls::Assignment* WvUserDefinedControls::footSwAt(int index) const
{
    return assignmentAt(m_footSw, index);
}

const WvUserDefinedControls::Assignment* WvUserDefinedControls::gpioInAt(int index) const
{
    return assignmentAt(m_gpioIn, index);
}

const WvUserDefinedControls::Assignment* WvUserDefinedControls::gpioOutAt(int index) const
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
