#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KAfvTriggerSourceSelectView page, one object per screen.
class WvAfvTriggerSourceSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvAfvTriggerSourceSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvAfvTriggerSourceSelectViewModel() override;
};
