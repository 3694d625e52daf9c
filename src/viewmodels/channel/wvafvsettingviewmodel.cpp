#include "wvafvsettingviewmodel.h"

#include "view/wvviewmanager.h"

WvAfvSettingViewModel::WvAfvSettingViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KAfvSettingView, dataManager, parent)
{
}

WvAfvSettingViewModel::~WvAfvSettingViewModel() = default;

bool WvAfvSettingViewModel::isSupportedChannelType(int channelType)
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
