#include "wvsolosetting.h"

#include <algorithm>

WvSoloSetting::WvSoloSetting(QObject* parent)
    : QObject(parent)
{
}

WvSoloSetting::~WvSoloSetting() = default;

void WvSoloSetting::setMode(int mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged(mode);
}

void WvSoloSetting::setType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT typeChanged(type);
}

void WvSoloSetting::setLevel(int level)
{
    if (m_level == level)
        return;
    m_level = level;
    Q_EMIT levelChanged(level);
}

void WvSoloSetting::setChannelSolo(int chid, bool on)
{
    m_soloStates.insert(chid, on);
    setSoloSelected(std::any_of(m_soloStates.cbegin(), m_soloStates.cend(), [](bool s) { return s; }));
}

void WvSoloSetting::clearSolo()
{
    m_soloStates.clear();
    setSoloSelected(false);
}

void WvSoloSetting::setSoloSelected(bool on)
{
    if (m_soloSelected == on)
        return;
    m_soloSelected = on;
    Q_EMIT soloSelectedChanged(on);
}
