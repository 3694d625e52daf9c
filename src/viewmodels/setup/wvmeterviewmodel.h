#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMeterView page, one object per screen.
class WvMeterViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMeterViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMeterViewModel() override;

    void onDeactivated() override;
};
