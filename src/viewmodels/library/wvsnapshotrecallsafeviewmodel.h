#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSnapshotRecallSafeView page, one object per screen.
class WvSnapshotRecallSafeViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSnapshotRecallSafeViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSnapshotRecallSafeViewModel() override;
};
