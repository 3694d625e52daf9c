#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvSnapshotLibImpExpView page, one object per screen.
class KvSnapshotLibImpExpViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvSnapshotLibImpExpViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvSnapshotLibImpExpViewModel() override;
};
