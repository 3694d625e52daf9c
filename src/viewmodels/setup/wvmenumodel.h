#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMenuView page, one object per screen.
class WvMenuModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMenuModel(WvDataManager* dataManager, QObject* parent);
    ~WvMenuModel() override;
};
