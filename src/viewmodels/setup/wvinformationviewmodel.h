#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KInformationView page, one object per screen.
class WvInformationViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvInformationViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvInformationViewModel() override;
};
