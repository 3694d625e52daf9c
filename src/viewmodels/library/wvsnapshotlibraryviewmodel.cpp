#include "wvsnapshotlibraryviewmodel.h"

#include "view/wvviewmanager.h"

WvSnapshotLibraryViewModel::WvSnapshotLibraryViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSnapshotLibraryView, dataManager, parent)
{
}

WvSnapshotLibraryViewModel::~WvSnapshotLibraryViewModel() = default;

void WvSnapshotLibraryViewModel::onActivated()
{
    lightViewUserKeyLeds();
}

void WvSnapshotLibraryViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
