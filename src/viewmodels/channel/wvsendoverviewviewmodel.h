#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSendOverviewView page, one object per screen.
class WvSendOverviewViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSendOverviewViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSendOverviewViewModel() override;
};
