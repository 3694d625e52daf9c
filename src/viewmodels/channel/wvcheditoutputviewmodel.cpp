#include "wvcheditoutputviewmodel.h"

#include <algorithm>

#include "data/datadebugcategory.h"
#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kLastLabelPort = 426;
constexpr int kMix1 = WvChannels::KCHID_MIX01;
constexpr int kMain = WvChannels::KCHID_MainLR;
constexpr int kStIn1 = WvChannels::KCHID_STIN1;

struct OwnerRange {
    int first;
    int last;
    int chidOfFirst; // -1: a fixed channel in `fixed`
    int fixed;
};
// Router inputs that belong to a channel, for the pair check.
const OwnerRange kOwners[] = {
    {409, 430, kMix1, 0},      // MIX 1-22 outputs
    {321, 342, kMix1, 0},      // MIX 1-22 insert sends
    {431, 432, -1, kMain},     // MAIN L/R outputs
    {343, 344, -1, kMain},     // MAIN insert sends
    {257, 296, 0, 0},          // CH 1-40 insert sends
    {345, 384, 0, 0},          // CH 1-40 direct outs
    {25, 26, -1, kStIn1},      // ST IN 1
    {27, 28, -1, kStIn1 + 1},  // ST IN 2
};

using Led = QPair<int, int>;
const Led kOff{1, 0};
const Led kSky{1, 2};
} // namespace

WvChEditOutputViewModel::WvChEditOutputViewModel(WvDataManager* dataManager, QObject* parent)
    : WvChEditBatchPopupViewModel(WvViewManager::KEditOutputView, dataManager, parent)
{
}

WvChEditOutputViewModel::~WvChEditOutputViewModel() = default;

bool WvChEditOutputViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}

void WvChEditOutputViewModel::onActivated()
{
    updateLedEncoder(false);
}

void WvChEditOutputViewModel::setupLedEncoder()
{
    setLedEncoderBlock(QList<Led>(8, qMakePair(0, 0)), false);
}

int WvChEditOutputViewModel::channelOfRouterIn(int routerIn)
{
    for (const OwnerRange& range : kOwners) {
        if (routerIn >= range.first && routerIn <= range.last)
            return range.chidOfFirst < 0 ? range.fixed : range.chidOfFirst + routerIn - range.first;
    }
    return -1;
}

bool WvChEditOutputViewModel::startsLinkedPair(int routerOut)
{
    WvDataManager* data = dataManager();
    // Outputs outside the router have no pair (and no neighbour to read).
    if (!data || routerOut < 0)
        return false;
    const int in = data->routerAssign(routerOut);
    if (in <= 0 || data->routerAssign(routerOut + 1) != in + 1)
        return false;
    const int owner = channelOfRouterIn(in);
    return owner >= 0 && linked(owner);
}

int WvChEditOutputViewModel::setRouterAssign(int routerOut, int routerIn)
{
    WvDataManager* data = dataManager();
    if (!data)
        return -1;
    int result = 0;
    if (startsLinkedPair(routerOut - 1))
        result |= data->setRouterAssign(routerOut - 1, 0, true);
    const bool pair = linked(channelId());
    const int end = pair ? routerOut + 1 : routerOut;
    if (startsLinkedPair(end))
        result |= data->setRouterAssign(end, 0, true);
    result |= data->setRouterAssign(routerOut, routerIn, pair);
    return result;
}

int WvChEditOutputViewModel::setBatchOutputTerminal(int chid, int chCount, int outputTerminal, int outputTerminalCount)
{
    WvDataManager* data = dataManager();
    if (!data)
        return -1;
    int result = 0;
    const int n = std::min(chCount, outputTerminalCount);
    for (int i = 0; i < n; ++i) {
        const int routerIn = data->getRouterInFromChid(chid + i);
        result = data->setRouterAssign(outputTerminal + i, routerIn, false);
        if (result != 0)
            qCDebug(dataDebugCategory) << "Err! setBatchOutputTerminal:" << result << i << chid
                                       << outputTerminal + i << routerIn;
    }
    return result;
}

int WvChEditOutputViewModel::setPhaseSw(bool left, bool enable)
{
    return dataManager() ? dataManager()->setPhaseSwitch(channelId(), left, enable ? 1 : 0) : -1;
}

int WvChEditOutputViewModel::setSelectPortForLabel(int routerOut)
{
    WvDataManager* data = dataManager();
    if (!data || routerOut < 0 || routerOut > kLastLabelPort)
        return -1;
    data->setModuleValue(channelId(), WvDid::KDID_SelectPortForLabel, routerOut);
    data->sendInt32(DidAddress::address(WvDid::KDID_SelectPortForLabel, channelId()), routerOut);
    return 0;
}

void WvChEditOutputViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    if (m_showBatchPopup) {
        if (index >= 1 && index <= 5)
            Q_EMIT moveTumbler(index, fine, value);
    } else if (m_show8chBlockPopup) {
        if (index == 2)
            Q_EMIT moveTumbler(index, fine, value);
    } else if (m_show16chBlockPopup) {
        if (index == 3)
            Q_EMIT moveTumbler(index, fine, value);
    }
}

int WvChEditOutputViewModel::updateLedEncoder(bool force)
{
    QList<Led> leds(8, kOff);
    if (m_show8chBlockPopup)
        leds[2] = kSky;
    else if (m_show16chBlockPopup)
        leds[3] = kSky;
    else if (m_showBatchPopup)
        leds = {kOff, {1, 6}, {1, 5}, {1, 3}, kSky, {1, 5}, kOff, kOff};
    return setLedEncoderBlock(leds, force);
}
