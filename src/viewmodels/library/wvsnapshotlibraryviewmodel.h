#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSnapshotLibraryView page, one object per screen.
class WvSnapshotLibraryViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSnapshotLibraryViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSnapshotLibraryViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
