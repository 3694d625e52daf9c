#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KUserDefinedControlsView page, one object per screen.
class WvUserDefinedControlsViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvUserDefinedControlsViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvUserDefinedControlsViewModel() override;
};
