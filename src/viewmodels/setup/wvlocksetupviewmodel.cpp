#include "wvlocksetupviewmodel.h"

#include "view/wvviewmanager.h"

WvLockSetupViewModel::WvLockSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KLockSetupView, dataManager, parent)
{
}

WvLockSetupViewModel::~WvLockSetupViewModel() = default;
