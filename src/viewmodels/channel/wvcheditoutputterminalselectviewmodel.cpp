#include "wvcheditoutputterminalselectviewmodel.h"

#include "view/wvviewmanager.h"

WvChEditOutputTerminalSelectViewModel::WvChEditOutputTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditOutputTerminalView, dataManager, parent)
{
}

WvChEditOutputTerminalSelectViewModel::~WvChEditOutputTerminalSelectViewModel() = default;

bool WvChEditOutputTerminalSelectViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}
