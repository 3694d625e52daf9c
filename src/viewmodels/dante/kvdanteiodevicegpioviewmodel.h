#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteIODeviceGPIOView page, one object per screen.
class KvDanteIODeviceGPIOViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvDanteIODeviceGPIOViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteIODeviceGPIOViewModel() override;

    // Entering a device sub-page keeps the device's temporary preamp control.
    void releaseTemporaryPreampControl() override;
};
