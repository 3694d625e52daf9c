#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteIODeviceSettingsView page, one object per screen.
class KvDanteIODeviceSettingsViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvDanteIODeviceSettingsViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteIODeviceSettingsViewModel() override;

    // Entering a device sub-page keeps the device's temporary preamp control.
    void releaseTemporaryPreampControl() override;
};
