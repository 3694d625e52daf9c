#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSoloOutputPortSelectView page, one object per screen.
class WvSoloOutputPortSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSoloOutputPortSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSoloOutputPortSelectViewModel() override;
};
