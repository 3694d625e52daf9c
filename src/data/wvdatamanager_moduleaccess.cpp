// Module, router and DCA access for the view models, the copy and library screens
// and the simulator glue: values by channel id, router assignments, pan steps,
// 0 dB resets, a module's values pushed to the console and the encoder LEDs.
#include "wvdatamanager.h"

#include <QDebug>

#include "app/processobjects.h"
#include "copy/wvmodulecopybase.h"
#include "copy/wvsendoverviewcopy.h"
#include "data/datadebugcategory.h"
#include "did/didaddress.h"
#include "did/wvdataset.h"
#include "did/wvloadsetting.h"
#include "model/wvdataproc.h"
#include "model/wvdca.h"
#include "model/wvgeq.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"

using DidAddress::address;

namespace {
constexpr int kZeroDb = 816;
constexpr int kPanCentre = 100;
constexpr int kPanMax = 200;
constexpr int kFxReturnFirst = 512;
constexpr int kFxReturnLast = 767;
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kMainL = 1024;
constexpr int kMainR = 1025;
constexpr int kMixRouterInFirst = 409;
constexpr int kMainGeq = 22;
constexpr int kDcaCount = 8;
constexpr int kEncodersPerScreen = 8;
constexpr int kGeqBandGroups = 31;

// The module a channel id addresses: the edit module when it shows that channel,
// else the pool's own module of the id (never the no-assign stand-in of another id).
WvModule* resolveModule(const QList<QObject*>& editModule, WvModule* pooled, int chid)
{
    if (auto* edit = qobject_cast<WvModule*>(editModule.value(0)); edit && edit->chid() == chid)
        return edit;
    return (pooled && pooled->chid() == chid) ? pooled : nullptr;
}
} // namespace

// ---------------------------------------------------------------------------
// Module values

// Each accessor: 0 without doing anything while the edit list is still empty
// (before initialisation), -1 without a module, else 0.
#define WV_MODULE_OR_RETURN(module, chid)                                                \
    if (m_editModule.isEmpty())                                                          \
        return 0;                                                                        \
    WvModule* module = resolveModule(m_editModule, moduleByChid(chid), chid);            \
    if (!module)                                                                         \
        return -1

int WvDataManager::getModuleValue(int chid, int did, int& out)
{
    WV_MODULE_OR_RETURN(module, chid);
    out = module->param(did);
    return 0;
}

int WvDataManager::getModuleDoubleValue(int chid, int did, double& out)
{
    WV_MODULE_OR_RETURN(module, chid);
    WvDataSet* set = module->dataSet();
    out = set ? set->doubleValue(WvDid::DID(did)) : 0.0;
    return 0;
}

int WvDataManager::getModuleString(int chid, int did, QString& out)
{
    WV_MODULE_OR_RETURN(module, chid);
    WvDataSet* set = module->dataSet();
    out = set ? set->string(WvDid::DID(did)) : QString();
    return 0;
}

int WvDataManager::getModuleRouterIn(int chid, int& out)
{
    WV_MODULE_OR_RETURN(module, chid);
    out = module->routerIn();
    return 0;
}

int WvDataManager::setModuleValue(int chid, int did, int value)
{
    WV_MODULE_OR_RETURN(module, chid);
    if (did >= WvDid::KDID_GEQBand1 && did < WvDid::KDID_GEQBand1 + kGeqBandGroups)
        setGEqGain(chid, did - WvDid::KDID_GEQBand1, value, false);
    module->setParam(did, value);
    return 0;
}

int WvDataManager::setModuleDoubleValue(int chid, int did, double value)
{
    WV_MODULE_OR_RETURN(module, chid);
    // Stores when it differs or was absent; announces unless screens are being built.
    module->setDoubleValue(did, value);
    return 0;
}

int WvDataManager::setModuleString(int chid, int did, const QString& value)
{
    WV_MODULE_OR_RETURN(module, chid);
    module->setStringValue(did, value);
    return 0;
}

int WvDataManager::setModuleInputSourceValue(int chid, int did, int value)
{
    WV_MODULE_OR_RETURN(module, chid);
    auto* source = qobject_cast<WvInputSource*>(module->inputSrc());
    if (!source)
        return -1;
    source->setParam(did, value);
    return 0;
}

#undef WV_MODULE_OR_RETURN

WvInputSource* WvDataManager::getInputSource(int routerIn)
{
    return m_inputSources.value(routerIn);
}

// ---------------------------------------------------------------------------
// Router

int WvDataManager::setRouterAssign(int routerOut, int routerIn, bool stereo)
{
    if (!m_router)
        return -1;
    if (const int refused = m_router->setRouter(routerOut, routerIn))
        return refused;
    sendUInt32(address(WvDid::KDID_RouterAsgn, routerOut), uint(routerIn));
    if (!stereo)
        return 0;
    // The right side takes the next input; "no input" stays "no input".
    const int nextIn = routerIn == 0 ? 0 : routerIn + 1;
    const int result = m_router->setRouter(routerOut + 1, nextIn);
    if (result == 0)
        sendUInt32(address(WvDid::KDID_RouterAsgn, routerOut + 1), uint(nextIn));
    return result;
}

int WvDataManager::routerAssign(int routerOut)
{
    return m_router ? m_router->routerIn(routerOut) : -1;
}

int WvDataManager::getRouterInFromChid(int chid)
{
    if (chid >= kMixFirst && chid < kMixFirst + kMixes)
        return kMixRouterInFirst + chid - kMixFirst;
    if (chid == kMainL || chid == kMainR)
        return kMixRouterInFirst + kMixes + chid - kMainL;
    return 0;
}

// ---------------------------------------------------------------------------
// DCA and graphic EQ

int WvDataManager::getDcaValue(int dcaNumber, int chid, uchar& out)
{
    if (dcaNumber < 1 || dcaNumber > kDcaCount)
        return -1;
    const auto* dca = qobject_cast<const WvDca*>(m_dcaList.value(dcaNumber - 1));
    if (!dca)
        return -1;
    out = dca->value(chid) ? 1 : 0;
    return 0;
}

int WvDataManager::getGEqGain(int chid, int band, int& out)
{
    const int type = chid >> 8;
    int holder = -1;
    if (type == kMixFirst >> 8)
        holder = chid & 0xFF;
    else if (type == kMainL >> 8)
        holder = kMainGeq;
    const auto* geq = (holder >= 0 && holder <= kMainGeq) ? qobject_cast<const WvGEQ*>(m_geq.value(holder))
                                                         : nullptr;
    if (!geq) {
        qCDebug(dataDebugCategory) << "getGEqGain" << "Error (Wrong type)" << type
                                   << QString::number(chid, 16);
        return -1;
    }
    if (band < 0 || band >= geq->geqCh().size()) {
        qCDebug(dataDebugCategory) << "getGEqGain" << "Error (Wrong index)" << band;
        return -1;
    }
    out = geq->geqCh().at(band);
    return 0;
}

// ---------------------------------------------------------------------------
// Pans and 0 dB resets

int WvDataManager::stepPanValue(int chid, int did, int delta, bool localOnly, bool passCentre)
{
    WvModule* module = moduleByChid(chid);
    if (!module || module->chid() != chid)
        return -1;
    const int current = module->param(did);
    const int wanted = current + delta;
    int next;
    if (current < kPanCentre && wanted > kPanCentre)
        next = passCentre ? qMin(wanted, kPanMax) : kPanCentre;
    else if (current > kPanCentre && wanted < kPanCentre)
        next = passCentre ? qMax(wanted, 0) : kPanCentre;
    else
        next = qBound(0, wanted, kPanMax);
    if (next == current)
        return 0;
    // FX returns have no pan towards the FX sends.
    if (did >= WvDid::KDID_SendPanFX1 && did <= WvDid::KDID_SendPanFX4 && chid >= kFxReturnFirst
        && chid <= kFxReturnLast)
        return 0;
    module->setParamQuiet(did, next);
    if (!localOnly)
        sendUInt8(address(did, chid), next);
    return 0;
}

void WvDataManager::setFaderLevelToZero(int chid)
{
    WvModule* module = moduleByChid(chid);
    if (!module || module->chid() != chid)
        return;
    module->setParam(WvDid::KDID_FaderLvl, kZeroDb);
    sendUInt32(address(WvDid::KDID_FaderLvl, chid), kZeroDb);
}

void WvDataManager::setSendLevelToZero(int chid, int sendsIndex, bool useMapping)
{
    int bus = sendsIndex;
    if (useMapping) {
        if (sendsIndex < 0 || sendsIndex >= m_sendsIndexes.size())
            return;
        bus = m_sendsIndexes.at(sendsIndex);
    }
    if (bus < 0 || bus >= int(m_bussFixed.size()))
        return;
    WvModule* module = moduleByChid(chid);
    if (!module || module->chid() != chid)
        return;
    const int group = WvDid::KDID_SendLvl01 + bus;
    if (module->param(group) == kZeroDb)
        return;
    module->setParam(group, kZeroDb);
    sendUInt32(address(WvDid::fxReturnSendDid(quint16(group), chid), chid), kZeroDb);
}

void WvDataManager::setSendLevelToZero(int chid, int sendsIndex)
{
    setSendLevelToZero(chid, sendsIndex, false);
}

// ---------------------------------------------------------------------------
// A module's values to the console

int WvDataManager::sendModuleDidValues(const QList<int>& dids, int chid)
{
    WvModule* module = moduleByChid(chid);
    if (!module || module->chid() != chid || !g_loadsetting)
        return 0;
    for (const int group : dids) {
        // A special-DID processor writes its DID its own way.
        bool handled = false;
        for (WvDataProc* proc : std::as_const(m_dataProcs)) {
            if (proc->apply(group, chid) != 0) {
                handled = true;
                break;
            }
        }
        if (handled)
            continue;
        bool valid = false;
        const DidDictionaryRow& row = g_loadsetting->findDid(address(group, chid), &valid);
        if (!valid || row.did != quint16(group))
            continue;
        const quint32 did = address(WvDid::fxReturnSendDid(quint16(group), chid), chid);
        const int value = module->param(group);
        switch (row.size) {
        case 1:
            row.isSigned ? sendInt8(did, value) : sendUInt8(did, value);
            break;
        case 2:
            sendInt16(did, value);
            break;
        case 4:
            row.isSigned ? sendInt32(did, value) : sendUInt32(did, uint(value));
            break;
        default: {
            WvDataSet* set = module->dataSet();
            sendBytes(did, set ? set->string(WvDid::DID(group)).toUtf8() : QByteArray());
            break;
        }
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Encoder LEDs

int WvDataManager::setEncoderLed(int index, int status, int colour, bool force)
{
    if (!m_keyHandler || index < 0 || index >= WvKeyHandler::kEncoders)
        return -1;
    if (force) {
        sendUInt8(address(WvDid::KDID_LEDColorEncorder, index), colour);
        sendUInt8(address(WvDid::KDID_LEDStatusEncorder, index), status);
        return 0;
    }
    const bool statusChanged = m_keyHandler->setEncoderLedStatus(index, status);
    const bool colourChanged = m_keyHandler->setEncoderLedColor(index, colour);
    if (colourChanged)
        sendUInt8(address(WvDid::KDID_LEDColorEncorder, index), colour);
    if (statusChanged)
        sendUInt8(address(WvDid::KDID_LEDStatusEncorder, index), status);
    return 0;
}

int WvDataManager::setEncoderLedBlock(int screen, const QList<QPair<int, int>>& leds, bool force)
{
    if (!m_keyHandler || screen < 0 || screen >= m_numScreens || leds.size() != kEncodersPerScreen)
        return -1;
    bool changed = force;
    QByteArray value;
    for (int i = 0; i < kEncodersPerScreen; ++i) {
        const int encoder = kEncodersPerScreen * screen + i;
        // Both setters run: each stores its value.
        const bool status = m_keyHandler->setEncoderLedStatus(encoder, leds.at(i).first);
        const bool colour = m_keyHandler->setEncoderLedColor(encoder, leds.at(i).second);
        changed = changed || status || colour;
        value.append(char(leds.at(i).first)).append(char(leds.at(i).second));
    }
    // One write: the block's address, then status and colour of the 8 encoders.
    if (changed)
        sendBytes(address(WvDid::KDID_EncorderLedBlock, screen), value);
    return 0;
}

// ---------------------------------------------------------------------------
// Fader positions and copies

int WvDataManager::faderPosition(int index)
{
    return m_faderHandler ? m_faderHandler->position(index) : -1;
}

void WvDataManager::resetAllCopies()
{
    for (QObject* object : std::as_const(m_copy)) {
        if (auto* copy = qobject_cast<WvModuleCopyBase*>(object))
            copy->clearState();
    }
    if (m_sendOverviewCopy)
        m_sendOverviewCopy->clearCopyState();
}
