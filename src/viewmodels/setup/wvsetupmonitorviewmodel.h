#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSetupMonitorView page, one object per screen.
class WvSetupMonitorViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSetupMonitorViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSetupMonitorViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
