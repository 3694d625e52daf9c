#include "wvlockitemssetupviewmodel.h"

#include "view/wvviewmanager.h"

WvLockItemsSetupViewModel::WvLockItemsSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KLockItemsSetupView, dataManager, parent)
{
}

WvLockItemsSetupViewModel::~WvLockItemsSetupViewModel() = default;
