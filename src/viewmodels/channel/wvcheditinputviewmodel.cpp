#include "wvcheditinputviewmodel.h"

#include "view/wvviewmanager.h"

WvChEditInputViewModel::WvChEditInputViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditInputView, dataManager, parent)
{
}

WvChEditInputViewModel::~WvChEditInputViewModel() = default;

bool WvChEditInputViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 1:
        return true;
    default:
        return false;
    }
}
