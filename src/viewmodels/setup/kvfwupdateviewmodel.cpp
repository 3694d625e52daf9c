#include "kvfwupdateviewmodel.h"

#include "view/wvviewmanager.h"

KvFwUpdateViewModel::KvFwUpdateViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvFwUpdateView, dataManager, parent)
{
}

KvFwUpdateViewModel::~KvFwUpdateViewModel() = default;
