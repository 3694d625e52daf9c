#include "wvsnapshotrecallsafeviewmodel.h"

#include "view/wvviewmanager.h"

WvSnapshotRecallSafeViewModel::WvSnapshotRecallSafeViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSnapshotRecallSafeView, dataManager, parent)
{
}

WvSnapshotRecallSafeViewModel::~WvSnapshotRecallSafeViewModel() = default;
