#include "wvcheditsendpanviewmodel.h"

#include "view/wvviewmanager.h"

WvChEditSendPanViewModel::WvChEditSendPanViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditSendPanView, dataManager, parent)
{
}

WvChEditSendPanViewModel::~WvChEditSendPanViewModel() = default;

bool WvChEditSendPanViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}
