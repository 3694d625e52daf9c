#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteIODeviceControllerView page, one object per screen.
class KvDanteIODeviceControllerViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvDanteIODeviceControllerViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteIODeviceControllerViewModel() override;

    // Entering a device sub-page keeps the device's temporary preamp control.
    void releaseTemporaryPreampControl() override;
};
