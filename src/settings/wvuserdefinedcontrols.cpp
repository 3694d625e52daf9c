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

int WvUserDefinedControls::setGpioInAssign(int gpio, int function, const QList<int>& params)
{
    if (gpio < 0 || gpio >= m_gpioIn.size())
        return -1;
    m_gpioIn[gpio] = Assignment{function, params};
    return 0;
}

int WvUserDefinedControls::setGpioOutAssign(int gpio, int function, const QList<int>& params)
{
    if (gpio < 0 || gpio >= m_gpioOut.size())
        return -1;
    m_gpioOut[gpio] = Assignment{function, params};
    if (Zatta* zatta = Zatta::instance())
        Q_EMIT zatta->gpioOutAssignChanged(gpio);
    return 0;
}

const WvUserDefinedControls::Assignment* WvUserDefinedControls::gpioInAt(int gpio) const
{
    return gpio >= 0 && gpio < m_gpioIn.size() ? &m_gpioIn.at(gpio) : nullptr;
}

const WvUserDefinedControls::Assignment* WvUserDefinedControls::gpioOutAt(int gpio) const
{
    return gpio >= 0 && gpio < m_gpioOut.size() ? &m_gpioOut.at(gpio) : nullptr;
}
