#include "wvcheditgateviewmodel.h"

#include "view/wvviewmanager.h"

WvChEditGateViewModel::WvChEditGateViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditGateView, dataManager, parent)
{
}

WvChEditGateViewModel::~WvChEditGateViewModel() = default;

bool WvChEditGateViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
        return true;
    default:
        return false;
    }
}
