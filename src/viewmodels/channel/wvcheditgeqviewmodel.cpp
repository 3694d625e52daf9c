#include "wvcheditgeqviewmodel.h"

#include <QDebug>
#include <algorithm>

#include "data/datadebugcategory.h"
#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "view/wvviewmanager.h"
#include "wvchedit_rta.h"

using DidAddress::address;

namespace {
constexpr int kGainMin = -180;
constexpr int kGainMax = 180;
constexpr int kMixes = 22;
constexpr int kUpperRange = 3;
constexpr int kLastPage = 3;

// Shared by the GEQ view models of every screen.
int s_faderCtrlBand = 0;
int s_lastBandType = 0;
} // namespace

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

int WvChEditGEqViewModel::geqDid(int chid)
{
    if (chid >= WvChannels::KCHID_MIX01 && chid < WvChannels::KCHID_MIX01 + kMixes)
        return WvDid::KDID_GEQMix01 + chid - WvChannels::KCHID_MIX01;
    if (chid == WvChannels::KCHID_MainLR)
        return WvDid::KDID_GEQLR;
    return 0xFFFF;
}

bool WvChEditGEqViewModel::holdsFaderControl() const
{
    return dataManager() && dataManager()->geqFaderCtrl() == screenId() + 1;
}

bool WvChEditGEqViewModel::sixteenFaderModel() const
{
    return !dataManager() || dataManager()->numScreens() == 2;
}

// Faders that carry a band: all channel faders in the lower range, one fewer in the upper.
int WvChEditGEqViewModel::bandFaders() const
{
    const int faders = 8 * (dataManager() ? dataManager()->numScreens() : 2);
    return s_faderCtrlBand == kUpperRange ? faders - 1 : faders;
}

int WvChEditGEqViewModel::upperOffset() const
{
    return sixteenFaderModel() ? 16 : 8;
}

// ---------------------------------------------------------------------------
// Pages and the shared range

int WvChEditGEqViewModel::lastBandType()
{
    return s_lastBandType;
}

void WvChEditGEqViewModel::applyPage(int page, bool remember)
{
    if (page < 0 || page > kLastPage || page == m_bandType)
        return;
    const bool crossesLastPage = (page == kLastPage) != (m_bandType == kLastPage);
    m_bandType = page;
    if (remember)
        s_lastBandType = page;
    if (crossesLastPage)
        updateLedEncoder(false);
    Q_EMIT bandTypeChanged(page);
}

void WvChEditGEqViewModel::setBandType(int bandType)
{
    applyPage(bandType, true);
}

void WvChEditGEqViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() == 1)
        applyPage(param.first().toInt(), true);
}

int WvChEditGEqViewModel::faderCtrlBand() const
{
    return s_faderCtrlBand;
}

void WvChEditGEqViewModel::setFaderCtrlBand(int value)
{
    if ((value != 0 && value != kUpperRange) || value == s_faderCtrlBand)
        return;
    s_faderCtrlBand = value;
    WvViewManager* views = viewManager();
    const int screens = dataManager() ? dataManager()->numScreens() : 0;
    for (int s = 0; views && s < screens; ++s) {
        if (auto* geq = qobject_cast<WvChEditGEqViewModel*>(views->getViewModel(WvViewManager::KEditGEqView, s)))
            Q_EMIT geq->faderCtrlBandChanged(value);
    }
    sendFaderPositions();
}

// ---------------------------------------------------------------------------
// Gains

int WvChEditGEqViewModel::setGEqSw(bool sw)
{
    return setParamClampedU8(WvDid::KDID_GEQSwitch, sw, 0, 1);
}

int WvChEditGEqViewModel::setGain(int index, int value, bool faderControl)
{
    WvDataManager* data = dataManager();
    if (index > kBands - 1 || !data)
        return -1;
    if (data->setGEqGain(channelId(), index, value, faderControl) != 0)
        return -1;
    data->sendInt32(address(geqDid(channelId()), index), value);
    return 0;
}

int WvChEditGEqViewModel::setGain(int index, int value)
{
    return setGain(index, value, true);
}

int WvChEditGEqViewModel::flatAllGain()
{
    WvDataManager* data = dataManager();
    if (!data)
        return 0;
    for (int band = 0; band < kBands; ++band) {
        if (data->setGEqGain(channelId(), band, 0, true) == 0)
            data->sendInt32(address(geqDid(channelId()), band), 0);
    }
    return 0;
}

void WvChEditGEqViewModel::stepGain(int band, int delta)
{
    int gain = 0;
    if (!dataManager() || dataManager()->getGEqGain(channelId(), band, gain) != 0)
        return;
    const int next = std::clamp(gain + delta, kGainMin, kGainMax);
    if (next != gain)
        setGain(band, next, true);
}

void WvChEditGEqViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    const int band = index + 8 * m_bandType;
    if (band < 0 || band > kBands - 1)
        return;
    stepGain(band, fine ? delta : 10 * delta);
}

int WvChEditGEqViewModel::updateLedEncoder(bool force)
{
    QList<QPair<int, int>> leds(8, qMakePair(1, 5));
    if (m_bandType == kLastPage)
        leds[7] = qMakePair(0, 0);
    return setLedEncoderBlock(leds, force);
}

void WvChEditGEqViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

// ---------------------------------------------------------------------------
// Fader control

int WvChEditGEqViewModel::faderIndexToBand(int index) const
{
    return s_faderCtrlBand == kUpperRange ? index + upperOffset() : index;
}

void WvChEditGEqViewModel::writeFader(int fader, int gain)
{
    dataManager()->sendInt16(address(WvDid::KDID_FaderPosSingle, fader), WvFaderHandler::geqGainToFaderPos(gain));
}

void WvChEditGEqViewModel::sendFaderPositions()
{
    WvDataManager* data = dataManager();
    if (!data)
        return;
    const bool upper = s_faderCtrlBand == kUpperRange;
    const int offset = upper ? upperOffset() : 0;
    const int count = bandFaders();
    data->sendUInt8(address(WvDid::KDID_GEQSelectBand, 0), upper ? (sixteenFaderModel() ? 2 : 1) : 0);
    // The fader past the last band rests at 0 dB.
    if (upper)
        writeFader(count, 0);
    for (int fader = 0; fader < count; ++fader) {
        int gain = 0;
        if (data->getGEqGain(channelId(), offset + fader, gain) == 0)
            writeFader(fader, gain);
    }
}

void WvChEditGEqViewModel::chackFaderMove(int chid, int band, int gain)
{
    if (!holdsFaderControl() || chid != channelId())
        return;
    const int offset = s_faderCtrlBand == kUpperRange ? upperOffset() : 0;
    const int count = bandFaders();
    const int fader = band - offset;
    qDebug() << "void WvChEditGEqViewModel::chackFaderMove(int, int, int)" << offset << count << fader;
    if (fader >= 0 && fader < count)
        writeFader(fader, gain);
}

int WvChEditGEqViewModel::setGEqFaderCtrl(bool sw)
{
    WvDataManager* data = dataManager();
    if (!data)
        return 0;
    if (sw) {
        data->sendInt16(address(WvDid::KDID_GEQSelectCh, 0), channelId());
        data->setGeqFaderCtrl(screenId() + 1);
        sendFaderPositions();
    } else {
        setFullscreenMode(false);
        data->setGeqFaderCtrl(0);
    }
    return 0;
}

void WvChEditGEqViewModel::onFaderPosChanged(QList<WvFaderHandler::FaderInfo> list)
{
    if (!holdsFaderControl())
        return;
    const int channelFaders = 8 * dataManager()->numScreens();
    for (const WvFaderHandler::FaderInfo& info : list) {
        // The fader after the channel faders never carries a band.
        if (info.index < 0 || info.index >= channelFaders)
            continue;
        // Not written back: the fader is already where the hand put it.
        setGain(faderIndexToBand(info.index), WvFaderHandler::faderPosToGeqGain(info.position), false);
    }
}

void WvChEditGEqViewModel::endFaderControlUnlessGeqView(WvDataManager* data, int nextViewType)
{
    if (nextViewType == WvViewManager::KEditGEqView || nextViewType == WvViewManager::KLibraryGEQ
        || nextViewType == WvViewManager::KLibraryModule_Output)
        return;
    if (!data || !data->viewManager() || data->geqFaderCtrl() < 1)
        return;
    if (auto* geq = qobject_cast<WvChEditGEqViewModel*>(
            data->viewManager()->getViewModel(WvViewManager::KEditGEqView, data->geqFaderCtrl() - 1)))
        geq->setGEqFaderCtrl(false);
}

void WvChEditGEqViewModel::onViewChanging(int nextViewType)
{
    endFaderControlUnlessGeqView(dataManager(), nextViewType);
}

// ---------------------------------------------------------------------------
// Channel and view changes

// The main view holds the lock-out timer that keeps fader records of the
// previous channel from landing on the new one.
void WvChEditGEqViewModel::restartFaderModeGeqTimer()
{
    const QList<QObject*> views = dataManager() ? dataManager()->mainViews() : QList<QObject*>();
    QObject* view = views.isEmpty() ? nullptr : views.first();
    if (!view) {
        qCDebug(dataDebugCategory) << "void WvDataManager::restartFaderModeGeqTimer()"
                                   << "mainview object can't be found";
        return;
    }
    QMetaObject::invokeMethod(view, "restartFaderModeGeqTimer", Qt::DirectConnection);
}

void WvChEditGEqViewModel::setChannelId(int chid)
{
    if (quint16(chid) != channelId() && holdsFaderControl())
        restartFaderModeGeqTimer();
    WvViewModelBase::setChannelId(chid);
    setChEditMeterSel(3);
    updateRtaRef();
    if (holdsFaderControl())
        setGEqFaderCtrl(true);
}

void WvChEditGEqViewModel::onDeactivated()
{
    WvChEditRta::stopRta(dataManager(), screenId());
}

void WvChEditGEqViewModel::setupLedEncoder()
{
    WvDataManager* data = dataManager();
    updateLedEncoder(false);
    updateRtaRef();
    if (!data)
        return;
    if (holdsFaderControl()) {
        data->sendInt16(address(WvDid::KDID_GEQSelectCh, 0), channelId());
        data->setFaderMode(WvFaderHandler::KGeq);
        sendFaderPositions();
    }
    if (data->geqFaderCtrl() > 0) {
        // Each screen shows the page under its own faders.
        int page = screenId();
        if (s_faderCtrlBand == kUpperRange)
            page += sixteenFaderModel() ? 2 : 1;
        applyPage(page, true);
    } else {
        applyPage(s_lastBandType, false);
    }
}

// ---------------------------------------------------------------------------
// Analyser

int WvChEditGEqViewModel::setRtaSw(bool sw)
{
    qDebug() << "RTA-ON-OFF" << "int WvChEditGEqViewModel::setRtaSw(bool)" << (sw ? "true" : "false");
    WvChEditRta::setAppRtaSw(dataManager(), sw);
    WvChEditRta::setAppRtaSelect(dataManager(), channelId());
    return 0;
}

void WvChEditGEqViewModel::updateRtaRef()
{
    const bool on = WvChEditRta::appRtaSw(dataManager());
    qDebug() << "RTA-ON-OFF" << "void WvChEditGEqViewModel::updateRtaRef()" << on;
    WvChEditRta::setAppRtaSelect(dataManager(), channelId());
    if (on)
        WvChEditRta::startRta(dataManager(), screenId(), channelId());
    else
        WvChEditRta::stopRta(dataManager(), screenId());
}
