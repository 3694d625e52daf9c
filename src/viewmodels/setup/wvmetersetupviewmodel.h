#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMeterSetupView page, one object per screen.
class WvMeterSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMeterSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMeterSetupViewModel() override;

    void onDeactivated() override;
};
