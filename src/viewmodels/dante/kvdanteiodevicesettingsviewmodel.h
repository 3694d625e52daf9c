#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteIODeviceSettingsView page, one object per screen.
class KvDanteIODeviceSettingsViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool dcvoltagePopup READ dcvoltagePopup WRITE setDcvoltagePopup NOTIFY dcvoltagePopupChanged)
public:
    KvDanteIODeviceSettingsViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteIODeviceSettingsViewModel() override;

    // Entering a device sub-page keeps the device's temporary preamp control.
    void releaseTemporaryPreampControl() override;

    // The page's DC-voltage popup is open; the page sets it.
    bool dcvoltagePopup() const { return m_dcvoltagePopup; }
    void setDcvoltagePopup(bool open);
    // A typed voltage (tenths) for position 3 (stop) or 5 (alert); the page limits it.
    Q_INVOKABLE void setVoltage_public(int arg_index, int arg_value);
    void handleEncoderEvent(int index, bool fine, int value) override;

Q_SIGNALS:
    void dcvoltagePopupChanged();
    void sig_setVoltageKBINPUT(int arg_index, int arg_value);
    void setStopVoltageChanged(int diff);
    void setAlertVoltageChanged(int diff);

private:
    bool m_dcvoltagePopup = false;
};
