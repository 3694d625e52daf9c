#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KStatusOutGrpSetupView page, one object per screen.
class KvStatusOutGrpSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvStatusOutGrpSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvStatusOutGrpSetupViewModel() override;
};
