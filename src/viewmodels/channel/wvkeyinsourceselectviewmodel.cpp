#include "wvkeyinsourceselectviewmodel.h"

#include "view/wvviewmanager.h"

WvKeyInSourceSelectViewModel::WvKeyInSourceSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKeyInSourceSelectView, dataManager, parent)
{
}

WvKeyInSourceSelectViewModel::~WvKeyInSourceSelectViewModel() = default;

bool WvKeyInSourceSelectViewModel::isSupportedChannelType(int channelType)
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
