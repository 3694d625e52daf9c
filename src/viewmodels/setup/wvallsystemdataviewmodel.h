#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KAllSystemDataView page, one object per screen.
class WvAllSystemDataViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvAllSystemDataViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvAllSystemDataViewModel() override;
};
