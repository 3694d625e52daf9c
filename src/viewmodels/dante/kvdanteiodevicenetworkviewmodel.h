#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteIODeviceNetworkView page, one object per screen.
class KvDanteIODeviceNetworkViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvDanteIODeviceNetworkViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteIODeviceNetworkViewModel() override;

    // Entering a device sub-page keeps the device's temporary preamp control.
    void releaseTemporaryPreampControl() override;
};
