#include "kvdanteiodevicesettingsviewmodel.h"

#include "view/wvviewmanager.h"

KvDanteIODeviceSettingsViewModel::KvDanteIODeviceSettingsViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteIODeviceSettingsView, dataManager, parent)
{
}

KvDanteIODeviceSettingsViewModel::~KvDanteIODeviceSettingsViewModel() = default;

void KvDanteIODeviceSettingsViewModel::releaseTemporaryPreampControl() {}

void KvDanteIODeviceSettingsViewModel::setDcvoltagePopup(bool open)
{
    if (m_dcvoltagePopup == open)
        return;
    m_dcvoltagePopup = open;
    Q_EMIT dcvoltagePopupChanged();
}

void KvDanteIODeviceSettingsViewModel::setVoltage_public(int arg_index, int arg_value)
{
    Q_EMIT sig_setVoltageKBINPUT(arg_index, arg_value);
    if (arg_index == 3)
        Q_EMIT setStopVoltageChanged(0);
    else if (arg_index == 5)
        Q_EMIT setAlertVoltageChanged(0);
}

void KvDanteIODeviceSettingsViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    Q_UNUSED(fine)
    // One detent is 0.1 V, pushed or not: the entry panel's triangles give the fine step.
    if (!m_dcvoltagePopup || value == 0)
        return;
    if (index == 3)
        Q_EMIT setStopVoltageChanged(value);
    else if (index == 5)
        Q_EMIT setAlertVoltageChanged(value);
}
