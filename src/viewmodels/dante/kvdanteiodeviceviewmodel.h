#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteIODeviceView page, one object per screen.
class KvDanteIODeviceViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvDanteIODeviceViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteIODeviceViewModel() override;

    // Asks the console for temporary preamp control of a device.
    void setTemporaryPreampControl(int device);
};
