#include "wvcheditgeqviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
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

void WvChEditGEqViewModel::setBandType(int bandType)
{
    if (bandType < 0 || bandType > 3 || bandType == m_bandType)
        return;
    m_bandType = bandType;
    Q_EMIT bandTypeChanged();
}

int WvChEditGEqViewModel::faderIndexToBand(int strip) const
{
    return 8 * m_bandType + strip % 8;
}

int WvChEditGEqViewModel::setGain(int band, int gain, bool fromFaderControl)
{
    WvDataManager* manager = dataManager();
    if (band < 0 || band > 30 || !manager)
        return -1;
    if (manager->setGEqGain(channelId(), band, gain, fromFaderControl) != 0)
        return -1;
    manager->sendInt32(DidAddress::address(WvDid::KDID_GEQBand1 + band, channelId()), gain);
    return 0;
}
