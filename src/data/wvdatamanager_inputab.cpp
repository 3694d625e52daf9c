// Input A/B switching of the input channels and stereo-input halves, the input
// sources that feed their modules, pads and instrument switches.
#include "wvdatamanager.h"

#include <QDebug>

#include "datadebugcategory.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"

namespace {
constexpr int kChannels = 40;
constexpr int kStereoInFirst = 256;
constexpr int kStereoHalfFirst = 3840;
constexpr int kStereoHalves = 4;
constexpr int kChannelRouterOutFirst = 89;
constexpr int kStereoRouterOutFirst = 153;
// Input-B entries 40-43 are the halves of ST IN 1 and ST IN 2.
constexpr int kStereoInputBFirst = 40;
} // namespace

// Only a module of exactly this id: the no-assign stand-in never takes a source.
static WvModule* ownModule(const WvDataManager& m, int chid)
{
    WvModule* module = m.moduleByChid(chid);
    return module && module->chid() == chid ? module : nullptr;
}

// A router input without a source object of its own shows as "no source".
static WvInputSource* sourceOrNone(WvDataManager& m, int routerIn)
{
    if (WvInputSource* source = m.getInputSource(routerIn))
        return source;
    return m.getInputSource(0);
}

// The side's source of the module and, when it changed, its router input and text.
static void takeLeftSource(WvDataManager& m, WvModule* module, int routerIn)
{
    module->setInputSrc(sourceOrNone(m, routerIn));
    // setRouterIn rebuilds KDID_InputSource and announces the module and the router input.
    module->setRouterIn(routerIn);
}

void WvDataManager::setInputAB(int chid, bool isA)
{
    if (isLinkedRFromChid(ushort(chid)))
        return;
    WvModule* module = ownModule(*this, chid);
    if (!module || !m_router) {
        qCDebug(dataDebugCategory).noquote() << "void WvDataManager::setInputAB(int, bool)" << "module not found.";
        return;
    }
    module->setIsAInputAB(isA);
    const QList<int>& routers = m_router->routers();
    const QList<int>& inputB = m_router->inputB();
    const QList<int>& list = isA ? routers : inputB;

    const bool channel = chid >= 0 && chid < kChannels;
    const bool stereo = chid == kStereoInFirst || chid == kStereoInFirst + 1;
    const int stereoHalf = stereo ? 2 * (chid - kStereoInFirst) : 0;
    int left = 0;
    if (channel)
        left = isA ? kChannelRouterOutFirst + chid : chid;
    else if (stereo)
        left = isA ? kStereoRouterOutFirst + stereoHalf : kStereoInputBFirst + stereoHalf;
    takeLeftSource(*this, module, list.value(left));

    if (stereo) {
        module->setInputSrcR(sourceOrNone(*this, list.value(left + 1)));
        return;
    }
    if (channel && isLinkedLFromChid(ushort(chid))) {
        WvModule* right = ownModule(*this, chid + 1);
        if (!right) {
            qCDebug(dataDebugCategory).noquote() << "void WvDataManager::setInputAB(int, bool)" << "moduleR not found.";
            return;
        }
        right->setIsAInputAB(isA);
        takeLeftSource(*this, right, list.value(left + 1));
        return;
    }
    module->setInputSrcR(sourceOrNone(*this, list.value(0)));
}

int WvDataManager::applyModuleInputSource(int chid, int routerIn, bool aSide)
{
    // A side: channel ids and the stereo halves 3840-3843; B side: input-B entries 0-43.
    int moduleId = -1;
    bool right = false;
    if (chid >= 0 && chid < kChannels) {
        moduleId = chid;
    } else if (aSide && chid >= kStereoHalfFirst && chid < kStereoHalfFirst + kStereoHalves) {
        moduleId = kStereoInFirst + (chid - kStereoHalfFirst) / 2;
        right = (chid - kStereoHalfFirst) % 2 == 1;
    } else if (!aSide && chid >= kStereoInputBFirst && chid < kStereoInputBFirst + kStereoHalves) {
        moduleId = kStereoInFirst + (chid - kStereoInputBFirst) / 2;
        right = (chid - kStereoInputBFirst) % 2 == 1;
    }
    WvModule* module = moduleId >= 0 ? ownModule(*this, moduleId) : nullptr;
    if (!module) {
        qCDebug(dataDebugCategory).noquote()
            << "int WvDataManager::applyModuleInputSource(int, int, bool)" << "module not found.";
        return -1;
    }
    if (aSide != module->isAInputAB())
        return 0;
    if (right)
        module->setInputSrcR(sourceOrNone(*this, routerIn));
    else
        takeLeftSource(*this, module, routerIn);
    return 0;
}

int WvDataManager::setInputSourceA(int chid, int routerIn)
{
    const int result = applyModuleInputSource(chid, routerIn, true);
    if (result != 0) {
        qCDebug(dataDebugCategory).noquote() << "Err setInputSource" << result << chid << routerIn;
        return result;
    }
    if (chid >= 0 && chid < kChannels)
        setRouterAssign(kChannelRouterOutFirst + chid, routerIn, false);
    else if (chid >= kStereoHalfFirst && chid < kStereoHalfFirst + kStereoHalves)
        setRouterAssign(kStereoRouterOutFirst + chid - kStereoHalfFirst, routerIn, false);
    return result;
}

int WvDataManager::setInputSourceB(int index, int routerIn)
{
    const int result = applyModuleInputSource(index, routerIn, false);
    if (result != 0) {
        qCDebug(dataDebugCategory).noquote() << "Err setInputSource" << result << index << routerIn;
        return result;
    }
    if (m_router)
        m_router->setInputB(index, routerIn);
    return result;
}

int WvDataManager::setInputSourcePad(WvInputSource* source, int value)
{
    if (!source)
        return -1;
    auto* set = qobject_cast<WvDataSet*>(source->data());
    const bool oldPad = set && set->value(WvDid::KDID_PAD_ON_OFF) != 0;
    // setParam stores and always announces dataChanged.
    source->setParam(WvDid::KDID_PAD_ON_OFF, value);
    const int number = WvInputSource::getNumber(source->routerIn());
    sendInt8(quint32(WvDid::KDID_PAD_ON_OFF) << 16 | quint16(number - 1), value);
    adjustGainForPad(source, oldPad, value != 0);
    return 0;
}

void WvDataManager::adjustGainForPad(WvInputSource* source, bool oldPad, bool newPad)
{
    // A RIFF image carries the gain that goes with its pad.
    if (source && !m_recalling)
        source->compensateGainForPad(oldPad, newPad);
}

// The two analog inputs at the end of the model's range take an instrument.
static int firstInstInput(int numScreens)
{
    return numScreens == 2 ? 15 : numScreens == 3 ? 23 : -1;
}

void WvDataManager::validateInstInput(WvInputSource* source)
{
    if (!source || WvInputSource::getType(source->routerIn()) != WvInputSource::KTYPE_ML)
        return;
    const int first = firstInstInput(m_numScreens);
    const int number = WvInputSource::getNumber(source->routerIn());
    if (first < 0 || (number != first && number != first + 1) || source->instValid())
        return;
    source->setInstValid(true);
}

void WvDataManager::applyInstSwitch(int input, bool on)
{
    // The console counts the switches over its own instrument inputs: index 0/1 on
    // the 16-fader model, 2/3 on the 24-fader model.
    const int firstIndex = m_numScreens == 2 ? 0 : m_numScreens == 3 ? 2 : -1;
    if (firstIndex < 0 || input < firstIndex || input > firstIndex + 1)
        return;
    const int routerIn = firstInstInput(m_numScreens) + input - firstIndex;
    if (WvInputSource* source = getInputSource(routerIn))
        source->setParam(WvDid::KDID_InstSw, on);
}
