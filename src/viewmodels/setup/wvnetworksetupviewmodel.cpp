#include "wvnetworksetupviewmodel.h"

#include "view/wvviewmanager.h"

WvNetworkSetupViewModel::WvNetworkSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KNetworkSetupView, dataManager, parent)
{
}

WvNetworkSetupViewModel::~WvNetworkSetupViewModel() = default;
