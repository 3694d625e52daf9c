#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KLockSetupView page, one object per screen.
class WvLockSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvLockSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvLockSetupViewModel() override;
};
