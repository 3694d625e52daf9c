#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KST2110SetupView page, one object per screen.
class WvST2110SetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvST2110SetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvST2110SetupViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
