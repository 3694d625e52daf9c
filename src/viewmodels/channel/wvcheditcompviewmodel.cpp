#include "wvcheditcompviewmodel.h"

#include "view/wvviewmanager.h"

WvChEditCompViewModel::WvChEditCompViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditCompView, dataManager, parent)
{
}

WvChEditCompViewModel::~WvChEditCompViewModel() = default;

bool WvChEditCompViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}
