#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KLockItemsSetupView page, one object per screen.
class WvLockItemsSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvLockItemsSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvLockItemsSetupViewModel() override;
};
