#include "wvinsertsendterminalselectviewmodel.h"

#include "view/wvviewmanager.h"

WvInsertSendTerminalSelectViewModel::WvInsertSendTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KInsertSendTerminalSelectView, dataManager, parent)
{
}

WvInsertSendTerminalSelectViewModel::~WvInsertSendTerminalSelectViewModel() = default;

bool WvInsertSendTerminalSelectViewModel::isSupportedChannelType(int channelType)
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
