#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvSetupSlotView page, one object per screen.
class KvSetupSlotViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvSetupSlotViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvSetupSlotViewModel() override;
};
