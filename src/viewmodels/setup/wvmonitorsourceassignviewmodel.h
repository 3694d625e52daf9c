#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMonitorSourceAssignView page, one object per screen.
class WvMonitorSourceAssignViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMonitorSourceAssignViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMonitorSourceAssignViewModel() override;
};
