#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvSyncClockView page, one object per screen.
class KvSetupSyncClockViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvSetupSyncClockViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvSetupSyncClockViewModel() override;
};
