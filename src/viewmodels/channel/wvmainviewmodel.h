#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMainView page, one object per screen.
class WvMainViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMainViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMainViewModel() override;
};
