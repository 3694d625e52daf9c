#include "kveditkeyboardviewmodel.h"

#include "view/wvviewmanager.h"

KvEditKeyboardViewModel::KvEditKeyboardViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvEditKeyboardView, dataManager, parent)
{
}

KvEditKeyboardViewModel::~KvEditKeyboardViewModel() = default;

bool KvEditKeyboardViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
        return true;
    default:
        return false;
    }
}
