#include "wvcheditinputsourceselectviewmodel.h"

#include "view/wvviewmanager.h"

WvChEditInputSourceSelectViewModel::WvChEditInputSourceSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditInputSourceView, dataManager, parent)
{
}

WvChEditInputSourceSelectViewModel::~WvChEditInputSourceSelectViewModel() = default;

bool WvChEditInputSourceSelectViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 1:
        return true;
    default:
        return false;
    }
}
