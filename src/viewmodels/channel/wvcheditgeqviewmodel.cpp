#include "wvcheditgeqviewmodel.h"

#include "view/wvviewmanager.h"

WvChEditGEqViewModel::WvChEditGEqViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditGEqView, dataManager, parent)
{
}

WvChEditGEqViewModel::~WvChEditGEqViewModel() = default;

bool WvChEditGEqViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}

void WvChEditGEqViewModel::chackFaderMove(int chid, int band)
{
    if (channelId() == chid)
        Q_EMIT faderMoveRequested(band);
}
