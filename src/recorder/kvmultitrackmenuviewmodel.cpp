#include "kvmultitrackmenuviewmodel.h"

#include "view/wvviewmanager.h"

KvMultiTrackMenuViewModel::KvMultiTrackMenuViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvMultiTrackMenuView, dataManager, parent)
{
}

KvMultiTrackMenuViewModel::~KvMultiTrackMenuViewModel() = default;
