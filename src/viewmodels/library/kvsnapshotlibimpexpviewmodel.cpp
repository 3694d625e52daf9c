#include "kvsnapshotlibimpexpviewmodel.h"

#include "view/wvviewmanager.h"

KvSnapshotLibImpExpViewModel::KvSnapshotLibImpExpViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvSnapshotLibImpExpView, dataManager, parent)
{
}

KvSnapshotLibImpExpViewModel::~KvSnapshotLibImpExpViewModel() = default;
