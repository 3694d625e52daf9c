#include "wvchediteqviewmodel.h"

#include "view/wvviewmanager.h"

WvChEditEqViewModel::WvChEditEqViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditEqView, dataManager, parent)
{
}

WvChEditEqViewModel::~WvChEditEqViewModel() = default;

bool WvChEditEqViewModel::isSupportedChannelType(int channelType)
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
