#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteIODeviceGainView page, one object per screen.
class KvDanteIODeviceGainViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvDanteIODeviceGainViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteIODeviceGainViewModel() override;

    // Entering a device sub-page keeps the device's temporary preamp control.
    void releaseTemporaryPreampControl() override;
};
