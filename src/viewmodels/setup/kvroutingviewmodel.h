#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvRoutingView page, one object per screen.
class KvRoutingViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvRoutingViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvRoutingViewModel() override;

    void onDeactivated() override;
};
