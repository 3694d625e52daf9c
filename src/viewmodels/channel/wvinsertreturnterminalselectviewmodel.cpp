#include "wvinsertreturnterminalselectviewmodel.h"

#include "view/wvviewmanager.h"

WvInsertReturnTerminalSelectViewModel::WvInsertReturnTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KInsertReturnTerminalSelectView, dataManager, parent)
{
}

WvInsertReturnTerminalSelectViewModel::~WvInsertReturnTerminalSelectViewModel() = default;

bool WvInsertReturnTerminalSelectViewModel::isSupportedChannelType(int channelType)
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
