#include "kvpreferencessetting.h"

KvPreferencesSetting::KvPreferencesSetting(QObject* parent)
    : QObject(parent)
{
}

KvPreferencesSetting::~KvPreferencesSetting() = default;

void KvPreferencesSetting::setStatus_OATallyInput(bool value)
{
    if (m_status_OATallyInput == value)
        return;
    m_status_OATallyInput = value;
    Q_EMIT status_OATallyInputChanged(value);
}

void KvPreferencesSetting::setKeyboardType(int value)
{
    if (m_keyboardType == value)
        return;
    m_keyboardType = value;
    Q_EMIT keyboardTypeChanged(value);
}

void KvPreferencesSetting::setFadeCurve(int value)
{
    if (m_fadeCurve == value)
        return;
    m_fadeCurve = value;
    Q_EMIT fadeCurveChanged(value);
}

void KvPreferencesSetting::setOnAirInhibitEnable(bool value)
{
    if (m_onAirInhibitEnable == value)
        return;
    m_onAirInhibitEnable = value;
    Q_EMIT onAirInhibitEnableChanged(value);
}

void KvPreferencesSetting::setIsMuteGroup(bool value)
{
    if (m_isMuteGroup == value)
        return;
    m_isMuteGroup = value;
    Q_EMIT isMuteGroupChanged(value);
}

void KvPreferencesSetting::setIsDcaMute(bool value)
{
    if (m_isDcaMute == value)
        return;
    m_isDcaMute = value;
    Q_EMIT isDcaMuteChanged(value);
}

void KvPreferencesSetting::setIsDcaSolo(bool value)
{
    if (m_isDcaSolo == value)
        return;
    m_isDcaSolo = value;
    Q_EMIT isDcaSoloChanged(value);
}

void KvPreferencesSetting::setEqParamsOrder(int value)
{
    if (m_eqParamsOrder == value)
        return;
    m_eqParamsOrder = value;
    Q_EMIT eqParamsOrderChanged(value);
}

void KvPreferencesSetting::setFanStatus(bool value)
{
    if (m_fanStatus == value)
        return;
    m_fanStatus = value;
    Q_EMIT fanStatusChanged(value);
}

void KvPreferencesSetting::setSystemStatus(bool value)
{
    if (m_systemStatus == value)
        return;
    m_systemStatus = value;
    Q_EMIT systemStatusChanged(value);
}

void KvPreferencesSetting::setCpuStatus(bool value)
{
    if (m_cpuStatus == value)
        return;
    m_cpuStatus = value;
    Q_EMIT cpuStatusChanged(value);
}

void KvPreferencesSetting::setDspStatus(bool value)
{
    if (m_dspStatus == value)
        return;
    m_dspStatus = value;
    Q_EMIT dspStatusChanged(value);
}

void KvPreferencesSetting::setContrastGang(bool value)
{
    if (m_contrastGang == value)
        return;
    m_contrastGang = value;
    Q_EMIT contrastGangChanged(value);
}

void KvPreferencesSetting::setBrightnessGang(bool value)
{
    if (m_brightnessGang == value)
        return;
    m_brightnessGang = value;
    Q_EMIT brightnessGangChanged(value);
}

void KvPreferencesSetting::setDigitalReferenceLevel(int value)
{
    if (m_digitalReferenceLevel == value)
        return;
    m_digitalReferenceLevel = value;
    Q_EMIT digitalReferenceLevelChanged(value);
}

void KvPreferencesSetting::setAnalogReferenceLevel(int value)
{
    if (m_analogReferenceLevel == value)
        return;
    m_analogReferenceLevel = value;
    Q_EMIT analogReferenceLevelChanged(value);
}

#define KV_PREFERENCES_SETTER(T, n, N)          \
    void KvPreferencesSetting::set##N(T value)  \
    {                                           \
        if (m_##n == value)                     \
            return;                             \
        m_##n = value;                          \
        Q_EMIT n##Changed(value);               \
    }
KV_PREFERENCES_PANEL(KV_PREFERENCES_SETTER)
#undef KV_PREFERENCES_SETTER

void KvPreferencesSetting::setOnAirInhibit(int item, bool inhibit)
{
    if (item < 0 || item >= m_onAirInhibit.size() || m_onAirInhibit.at(item) == inhibit)
        return;
    m_onAirInhibit[item] = inhibit;
    Q_EMIT onAirInhibitChanged(m_onAirInhibit);
}
