#include "kvmultitrackbrowseviewmodel.h"

#include "view/wvviewmanager.h"

KvMultiTrackBrowseViewModel::KvMultiTrackBrowseViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvMultiTrackBrowseView, dataManager, parent)
{
}

KvMultiTrackBrowseViewModel::~KvMultiTrackBrowseViewModel() = default;
