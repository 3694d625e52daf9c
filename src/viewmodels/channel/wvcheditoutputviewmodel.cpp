#include "wvcheditoutputviewmodel.h"

#include "view/wvviewmanager.h"

WvChEditOutputViewModel::WvChEditOutputViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditOutputView, dataManager, parent)
{
}

WvChEditOutputViewModel::~WvChEditOutputViewModel() = default;

bool WvChEditOutputViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}
