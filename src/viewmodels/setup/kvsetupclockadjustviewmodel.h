#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvClockAdjustView page, one object per screen.
class KvSetupClockAdjustViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvSetupClockAdjustViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvSetupClockAdjustViewModel() override;
};
