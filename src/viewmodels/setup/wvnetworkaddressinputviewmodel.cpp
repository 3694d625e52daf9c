#include "wvnetworkaddressinputviewmodel.h"

#include "view/wvviewmanager.h"

WvNetworkAddressInputViewModel::WvNetworkAddressInputViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KNetworkAddressInputView, dataManager, parent)
{
}

WvNetworkAddressInputViewModel::~WvNetworkAddressInputViewModel() = default;
