#include "wvdirectoutterminalselectviewmodel.h"

#include "view/wvviewmanager.h"

WvDirectOutTerminalSelectViewModel::WvDirectOutTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KDirectOutTerminalSelectView, dataManager, parent)
{
}

WvDirectOutTerminalSelectViewModel::~WvDirectOutTerminalSelectViewModel() = default;

bool WvDirectOutTerminalSelectViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
        return true;
    default:
        return false;
    }
}
