// Channel-side operations the console's channel rows call: input sources, pads,
// graphic EQ gains, solo partners, stereo links, bus modes, input A/B and fader
// blocks.
#include "wvdatamanager.h"

#include <QDebug>
#include <QTimer>

#include "data/didreadings.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "surface/wvfaderhandler.h"

namespace {
constexpr int kChannels = 40;
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kMain = 1024;
constexpr int kStereoHalfFirst = 3840;
constexpr int kStereoHalves = 4;
constexpr int kStereoInFirst = 256;
constexpr int kChannelRouterOutFirst = 89;
constexpr int kStereoRouterOutFirst = 153;
constexpr int kLinkMixFirst = 39;
} // namespace

void WvDataManager::applyInstSwitch(int input, bool on)
{
    if (WvInputSource* source = getInputSource(input + 1))
        source->setParam(WvDid::KDID_InstSw, on);
}

void WvDataManager::applyPhaseSwitch(int channel, bool on)
{
    if (WvModule* module = moduleByChid(channel))
        module->setParam(WvDid::KDID_PhaseSw, on);
}

void WvDataManager::adjustGainForPad(WvInputSource* source, bool oldPad, bool newPad)
{
    // A RIFF image carries the gain that goes with its pad.
    if (source && !m_recalling)
        source->compensateGainForPad(oldPad, newPad);
}

int WvDataManager::setStereoLink(ushort chid, bool link, bool from_setData)
{
    Q_UNUSED(from_setData)
    const bool on = link;
    int entry = -1;
    if (int(chid) < kChannels - 1)
        entry = chid;
    else if (chid >= kMixFirst && chid < kMixFirst + kMixes - 1)
        entry = kLinkMixFirst + chid - kMixFirst;
    if (!DidReading::indexIn(entry, m_linkList.size()))
        return -1;
    QList<bool> links = m_linkList;
    links[entry] = on;
    setLink(links);
    // Dynamics keyed by the new right half follow its left half.
    if (on)
        updateKeyInSource(ushort(chid + 1));
    rebuildSendsIndexes();
    return 0;
}

int WvDataManager::applyModuleInputSource(int chid, int routerIn, bool aSide)
{
    // Channels 0-39 and the four stereo-input halves have a router output; nothing else does.
    WvModule* module = nullptr;
    bool right = false;
    if (chid >= 0 && chid < kChannels) {
        module = moduleByChid(chid);
    } else if (chid >= kStereoHalfFirst && chid < kStereoHalfFirst + kStereoHalves) {
        module = moduleByChid(kStereoInFirst + (chid - kStereoHalfFirst) / 2);
        right = (chid - kStereoHalfFirst) % 2 == 1;
    }
    if (!module)
        return -1;
    if (aSide != module->isAInputAB())
        return 0;
    // A router input without a source object leaves the module's source as it is.
    WvInputSource* source = getInputSource(routerIn);
    if (!source)
        return -1;
    if (right)
        module->setInputSrcR(source);
    else
        module->setInputSrc(source);
    return 0;
}

void WvDataManager::setInputAB(int chid, bool isA)
{
    const bool inputA = isA;
    WvModule* module = moduleByChid(chid);
    if (!module || !m_router)
        return;
    module->setIsAInputAB(inputA);
    // The sides of a channel or stereo half: its router output (A) and its input-B entry.
    auto apply = [this, inputA](int half, int routerOut, int entry) {
        const int routerIn = inputA ? m_router->routerIn(routerOut) : m_router->inputB().value(entry);
        applyModuleInputSource(half, routerIn, inputA);
    };
    if (chid >= 0 && chid < kChannels) {
        apply(chid, kChannelRouterOutFirst + chid, chid);
        if (linkSideOf(m_linkList, chid) == 1)
            setInputAB(chid + 1, inputA);
    } else if (chid == kStereoInFirst || chid == kStereoInFirst + 1) {
        const int first = (chid - kStereoInFirst) * 2;
        for (int h = first; h < first + 2; ++h)
            apply(kStereoHalfFirst + h, kStereoRouterOutFirst + h, kChannels + h);
    }
}

