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
