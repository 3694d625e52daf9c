#include "kvmultitrackmodeselectviewmodel.h"

#include "view/wvviewmanager.h"

KvMultiTrackModeSelectViewModel::KvMultiTrackModeSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvMultiTrackModeSelectView, dataManager, parent)
{
}

KvMultiTrackModeSelectViewModel::~KvMultiTrackModeSelectViewModel() = default;
