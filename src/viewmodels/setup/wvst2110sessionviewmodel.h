#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KST2110SessionView page, one object per screen.
class WvST2110SessionViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvST2110SessionViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvST2110SessionViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
