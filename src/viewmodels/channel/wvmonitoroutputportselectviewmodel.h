#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMonitorOutputPortSelectView page, one object per screen.
class WvMonitorOutputPortSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMonitorOutputPortSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMonitorOutputPortSelectViewModel() override;
};
