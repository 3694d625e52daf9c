#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KNetworkSetupView page, one object per screen.
class WvNetworkSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvNetworkSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvNetworkSetupViewModel() override;
};
