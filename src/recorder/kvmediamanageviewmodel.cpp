#include "kvmediamanageviewmodel.h"

#include "view/wvviewmanager.h"

KvMediaManageViewModel::KvMediaManageViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvMediaManageView, dataManager, parent)
{
}

KvMediaManageViewModel::~KvMediaManageViewModel() = default;
