#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KModuleRecallSafeView page, one object per screen.
class WvModuleRecallSafeViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvModuleRecallSafeViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvModuleRecallSafeViewModel() override;
};
