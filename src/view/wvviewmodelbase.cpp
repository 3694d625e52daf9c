#include "wvviewmodelbase.h"

#include <QDebug>
#include <QElapsedTimer>
#include <algorithm>

#include "dante/kvexternaldante.h"
#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "names/kvnames.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/wvkeyhandler.h"
#include "surface/wvmetermanager.h"
#include "view/wvviewmanager.h"
#include "did/didaddress.h"

namespace {
// Shared by every view model of one screen.
int s_selectedDanteIndex[WvViewModelBase::kScreenSlots] = {0, 0, 0, 0};

constexpr int kUserKeyCount = 82;
constexpr int kKeyFunctionOpenView = 21;
constexpr int kTrimMax = 140;

using DidAddress::address;

int clampStep(int old, int delta, int min, int max)
{
    return std::min(max, std::max(min, old + delta));
}
} // namespace

WvViewModelBase::WvViewModelBase(int viewType, WvDataManager* dataManager, QObject* parent)
    : QObject(parent)
    , m_viewType(viewType)
    , m_dataManager(dataManager)
{
}

WvViewModelBase::~WvViewModelBase() = default;

WvViewManager* WvViewModelBase::viewManager() const
{
    return qobject_cast<WvViewManager*>(parent());
}

int WvViewModelBase::selectedDanteIndex() const
{
    if (m_screenId < 0 || m_screenId >= kScreenSlots)
        return 0;
    return s_selectedDanteIndex[m_screenId];
}

void WvViewModelBase::setSelectedDanteIndex(int index)
{
    if (m_screenId < 0 || m_screenId >= kScreenSlots)
        return;
    if (s_selectedDanteIndex[m_screenId] == index)
        return;
    s_selectedDanteIndex[m_screenId] = index;
    Q_EMIT selectedDanteIndexChanged(index);
}

void WvViewModelBase::activate()
{
    if (m_active)
        return;
    m_active = true;
    onActivated();
    if (m_dataManager) {
        if (WvMeterManager* meters = m_dataManager->meterManager()) {
            meters->resetInputMeters(m_screenId);
            meters->resetOverviewMeter(m_screenId);
            meters->resetDynMeters(m_screenId);
        }
    }
    releaseTemporaryPreampControl();
}

void WvViewModelBase::deactivate()
{
    if (!m_active)
        return;
    m_active = false;
    onDeactivated();
}

void WvViewModelBase::releaseTemporaryPreampControl()
{
    quint16 device = 0xFFFF;
    if (m_dataManager) {
        if (KvExternalDante* dante = m_dataManager->externalDante())
            device = dante->tempPreampControlDevice(m_screenId);
    }
    write(Width::S32, address(WvDid::KDID_AppRequestTemporaryPreampControl, 0),
          int(0x02000000u | device));
}

void WvViewModelBase::setChannelId(int chid)
{
    m_channelId = quint16(chid);
    Q_EMIT channelIdChanged(m_channelId);
}

void WvViewModelBase::onActivated() {}
void WvViewModelBase::onDeactivated() {}
void WvViewModelBase::setupLedEncoder() {}
void WvViewModelBase::applyViewParams(QList<QVariant> param)
{
    Q_UNUSED(param)
}
void WvViewModelBase::onViewChanging(int nextViewType)
{
    Q_UNUSED(nextViewType)
}
void WvViewModelBase::handleEncoderEvent(int index, bool pressed, int value)
{
    Q_UNUSED(index)
    Q_UNUSED(pressed)
    Q_UNUSED(value)
}
void WvViewModelBase::onFaderPosChanged(QList<WvFaderHandler::FaderInfo> list)
{
    Q_UNUSED(list)
}
bool WvViewModelBase::isSupportedChannelType(int channelType)
{
    Q_UNUSED(channelType)
    return true;
}
void WvViewModelBase::refreshLedEncoder() {}

int WvViewModelBase::stepParam(int did, int delta, int min, int max)
{
    return stepValue(did, delta, min, max, m_channelId, Width::S32);
}

// ---------------------------------------------------------------------------
// Invokables

int WvViewModelBase::setModuleDataU8(int chid, int didH, int didL, uchar value)
{
    if (!m_dataManager)
        return 0;
    m_dataManager->setModuleValue(chid, didH, value);
    write(Width::U8, address(WvDid::fxReturnSendDid(uint16_t(didH), didL), didL), value);
    return 0;
}

QObject* WvViewModelBase::getModule(int chid)
{
    return m_dataManager ? m_dataManager->moduleByChid(chid) : nullptr;
}

bool WvViewModelBase::linked(int channelId)
{
    if (!m_dataManager)
        return false;
    int type = 0;
    if (m_dataManager->getModuleValue(channelId, WvDid::KDID_ChannelType, type) != 0)
        return false;
    switch (type) {
    case WvChannels::KTYPE_CH:
    case WvChannels::KTYPE_STIN:
    case WvChannels::KTYPE_MIX:
    case WvChannels::KTYPE_MainLR: {
        int link = 0;
        if (m_dataManager->getModuleValue(channelId, WvDid::KDID_Link, link) != 0)
            return false;
        return link != 0;
    }
    default:
        return false;
    }
}

void WvViewModelBase::setFullscreenMode(bool b)
{
    if (!m_dataManager)
        return;
    if (b != m_dataManager->fullscreenMode()) {
        m_dataManager->set_fullscreenMode(b);
        WvViewManager* views = viewManager();
        if (!b && views && views->isFullscreen())
            views->setIsFullscreen(false);
    }
    write(Width::U8, address(WvDid::KDID_FullScreenMode, 0), b ? 1 : 0);
}

void WvViewModelBase::clearIODeviceSettingViewHistory()
{
    if (WvViewManager* views = viewManager())
        views->trimHistoryToDantePage(m_screenId);
}

void WvViewModelBase::clearMtrChildrenViewHistory()
{
    if (WvViewManager* views = viewManager())
        views->trimHistoryToMultiTrackRecorder(m_screenId);
}

void WvViewModelBase::setPortNameSelect(int value)
{
    QElapsedTimer timer;
    timer.start();
    if (m_dataManager && m_dataManager->names())
        m_dataManager->names()->setPortNameSelect(value);
    qDebug() << Q_FUNC_INFO << timer.elapsed();
    write(Width::U8, address(WvDid::KDID_NameDisplay_Port, 0), value);
}

void WvViewModelBase::setModuleNameSelect(int value)
{
    QElapsedTimer timer;
    timer.start();
    if (m_dataManager && m_dataManager->names())
        m_dataManager->names()->setModuleNameSelect(value);
    qDebug() << Q_FUNC_INFO << timer.elapsed();
    write(Width::U8, address(WvDid::KDID_NameDisplay_Module, 0), value);
}

void WvViewModelBase::toggleFxBypassSw()
{
    if ((m_channelId >> 8) != WvChannels::KTYPE_FXRTN || !m_dataManager)
        return;
    int bypass = 0;
    if (m_dataManager->getModuleValue(m_channelId, WvDid::KDID_FxBypassSw, bypass) != 0)
        return;
    const int toggled = bypass ? 0 : 1;
    m_dataManager->setModuleValue(m_channelId, WvDid::KDID_FxBypassSw, toggled);
    write(Width::U8, address(WvDid::KDID_FxBypassSw, m_channelId - WvChannels::KCHID_FXRTN1), toggled);
}

// ---------------------------------------------------------------------------
// Parameter operations

void WvViewModelBase::write(Width width, quint32 didAddress, int value)
{
    if (!m_dataManager)
        return;
    switch (width) {
    case Width::S8:
        m_dataManager->sendInt8(didAddress, value);
        break;
    case Width::U8:
        m_dataManager->sendUInt8(didAddress, value);
        break;
    case Width::S32:
        m_dataManager->sendInt32(didAddress, value);
        break;
    case Width::U32:
        m_dataManager->sendUInt32(didAddress, value);
        break;
    }
}

int WvViewModelBase::stepValue(int did, int delta, int min, int max, int chid, Width width)
{
    if (!m_dataManager)
        return -1;
    int old = 0;
    if (m_dataManager->getModuleValue(chid, did, old) != 0)
        return -1;
    const int next = clampStep(old, delta, min, max);
    if (next != old) {
        m_dataManager->setModuleValue(chid, did, next);
        write(width, address(did, chid), next);
    }
    return 0;
}

int WvViewModelBase::setValue(int did, int value, int min, int max, int chid, Width width)
{
    if (!m_dataManager || value < min || value > max)
        return -1;
    int old = 0;
    if (m_dataManager->getModuleValue(chid, did, old) != 0)
        return -1;
    m_dataManager->setModuleValue(chid, did, value);
    write(width, address(did, chid), value);
    return 0;
}

int WvViewModelBase::stepParamS8(int did, int delta, int min, int max)
{
    return stepValue(did, delta, min, max, m_channelId, Width::S8);
}

int WvViewModelBase::stepParamU8(int did, int delta, int min, int max)
{
    return stepValue(did, delta, min, max, m_channelId, Width::U8);
}

int WvViewModelBase::stepChannelParamU8(int did, int delta, int min, int max, int chid)
{
    return stepValue(did, delta, min, max, chid, Width::U8);
}

int WvViewModelBase::setParam32(int did, int value, int min, int max)
{
    return setValue(did, value, min, max, m_channelId, Width::S32);
}

int WvViewModelBase::setParamValue32(int did, int value, int min, int max)
{
    return setParam32(did, value, min, max);
}

int WvViewModelBase::setChannelParam32(int did, int value, int min, int max, int chid)
{
    return setValue(did, value, min, max, chid, Width::S32);
}

int WvViewModelBase::setChannelParamU8(int did, int value, int min, int max, int chid)
{
    if (!m_dataManager || value < min || value > max)
        return -1;
    int old = 0;
    if (m_dataManager->getModuleValue(chid, did, old) != 0)
        return -1;
    m_dataManager->setModuleValue(chid, did, value);
    write(Width::U8, address(WvDid::fxReturnSendDid(uint16_t(did), chid), chid), value);
    return 0;
}

int WvViewModelBase::setParamClampedU8(int did, int value, int min, int max)
{
    return setChannelParamU8(did, std::min(max, std::max(min, value)), min, max, m_channelId);
}

int WvViewModelBase::setParamIfChangedU8(int did, int value, int min, int max)
{
    if (!m_dataManager)
        return -1;
    int old = 0;
    if (m_dataManager->getModuleValue(m_channelId, did, old) != 0)
        return -1;
    return stepValue(did, std::min(max, std::max(min, value)) - old, min, max, m_channelId, Width::U8);
}

bool WvViewModelBase::hasZeroDbStop(int did)
{
    if (did == WvDid::KDID_FaderLvl || did == WvDid::KDID_SoloLevel)
        return true;
    const QList<int>& sends = WvDid::sendLevelDids;
    return !sends.isEmpty() && did >= sends.first() && did <= sends.last();
}

int WvViewModelBase::stepChannelLevel(int did, int delta, int min, int max, int chid)
{
    if (!m_dataManager)
        return -1;
    int old = 0;
    if (m_dataManager->getModuleValue(chid, did, old) != 0)
        return -1;
    int next = clampStep(old, delta, min, max);
    if (hasZeroDbStop(did)) {
        if (old < kZeroDbLevel && next > kZeroDbLevel)
            next = kZeroDbLevel;
        else if (old > kZeroDbLevel && next < kZeroDbLevel)
            next = kZeroDbLevel;
    }
    if (next != old) {
        m_dataManager->setModuleValue(chid, did, next);
        write(Width::U32, address(WvDid::fxReturnSendDid(uint16_t(did), chid), chid), next);
    }
    return 0;
}

int WvViewModelBase::stepLevel(int did, int delta, int min, int max)
{
    return stepChannelLevel(did, delta, min, max, m_channelId);
}

int WvViewModelBase::stepLinkedDigitalTrim(int delta, int chid)
{
    if (!m_dataManager)
        return -1;
    const bool stIn = (chid >> 8) == WvChannels::KTYPE_STIN;
    const int partnerDid = stIn ? WvDid::KDID_DTrimLvl_StInR : WvDid::KDID_DTrimLvl;
    const int partnerChid = stIn ? chid : chid + 1;
    int left = 0;
    int right = 0;
    if (m_dataManager->getModuleValue(chid, WvDid::KDID_DTrimLvl, left) != 0
        || m_dataManager->getModuleValue(partnerChid, partnerDid, right) != 0)
        return -1;
    // Move both sides by the same amount so that the pair keeps its offset.
    int d = delta;
    if (delta < 0)
        d = std::max({delta, -left, -right});
    else if (delta > 0)
        d = std::min({delta, kTrimMax - left, kTrimMax - right});
    const int r1 = stepChannelParamU8(WvDid::KDID_DTrimLvl, d, 0, kTrimMax, chid);
    const int r2 = stepChannelParamU8(partnerDid, d, 0, kTrimMax, partnerChid);
    return (r1 == 0 && r2 == 0) ? 0 : -1;
}

int WvViewModelBase::setInputSourceParam(WvInputSource* source, int did, int value)
{
    if (!source)
        return -1;
    auto* values = qobject_cast<WvDataSet*>(source->data());
    const int stored = values ? values->value(WvDid::DID(did)) : 0;
    if ((value & 0xFF) == stored)
        return 0;
    if (values)
        values->setValue(WvDid::DID(did), value & 0xFF);
    Q_EMIT source->dataChanged(source->data());
    write(Width::U8, address(did, source->routerIn() - 1), value);
    return 0;
}

int WvViewModelBase::setLedEncoder(int index, int status, int colour, bool force)
{
    if (!m_dataManager)
        return -1;
    m_dataManager->setEncoderLed(index + 8 * m_screenId, status, colour, force);
    return 0;
}

int WvViewModelBase::setLedEncoderBlock(const QList<QPair<int, int>>& leds, bool force)
{
    if (leds.size() != 8)
        return -1;
    if (!m_dataManager)
        return -1;
    m_dataManager->setEncoderLedBlock(m_screenId, leds, force);
    return 0;
}

int WvViewModelBase::setLedEncoderBytes(const QList<int>& statusColour, bool force)
{
    if (statusColour.size() != 16)
        return -1;
    QList<QPair<int, int>> leds;
    for (int i = 0; i < 16; i += 2)
        leds.append({statusColour.at(i), statusColour.at(i + 1)});
    return setLedEncoderBlock(leds, force);
}

int WvViewModelBase::setChEditMeterSel(int selection)
{
    QByteArray bytes;
    bytes.append(char(selection & 0xFF));
    bytes.append(char(m_channelId & 0xFF));
    bytes.append(char((m_channelId >> 8) & 0xFF));
    qDebug() << Q_FUNC_INFO << QString::number(m_channelId, 16) << selection;
    if (m_dataManager)
        m_dataManager->sendBytes(address(WvDid::KDID_CHEditMeterSel, 3), bytes);
    return 0;
}

int WvViewModelBase::informGainToAppOrXAGUI(int n, int a, int b, int c, bool flag)
{
    qDebug() << Q_FUNC_INFO << n << a << b << c << flag;
    const quint32 value = (flag ? 1u : 0u) << 24 | (quint32(a) & 0xFF) << 16
                          | (quint32(b) & 0xFF) << 8 | (quint32(c) & 0xFF);
    write(Width::S32, address(WvDid::KDID_AppQL16GainValueAdj, n), int(value));
    return 0;
}

// ---------------------------------------------------------------------------
// User-key LEDs of a view

void WvViewModelBase::setUserKeyLeds(int status)
{
    if (!m_dataManager)
        return;
    WvUserDefinedControls* controls = m_dataManager->userDefinedControls();
    if (!controls)
        return;
    // Monitor, talkback, solo/osc and return talkback share the talkback key;
    // the two ST 2110 pages share the ST 2110 key.
    QList<int> keyParams;
    switch (m_viewType) {
    case WvViewManager::KSetupMonitorView:
    case WvViewManager::KSetupTalkbackView:
    case WvViewManager::KSetupSoloOscView:
    case WvViewManager::KSetupReturnTalkbackView:
        keyParams = {WvViewManager::KSetupTalkbackView, m_viewType};
        break;
    case WvViewManager::KST2110SetupView:
    case WvViewManager::KST2110SessionView:
        keyParams = {WvViewManager::KST2110SetupView, m_viewType};
        break;
    default:
        keyParams = {m_viewType};
        break;
    }
    WvKeyHandler* keys = m_dataManager->keyHandler();
    for (int key = 0; key < kUserKeyCount; ++key) {
        if (!controls->isUserKeyAssigned(key, kKeyFunctionOpenView, keyParams))
            continue;
        const int led = key < 6 ? key + 12 : (key < 18 ? key - 6 : key);
        if (keys)
            keys->setUserKeyLedStatus(led, status);
        write(Width::U8, address(WvDid::KDID_LEDStatusUserSw, led), status);
    }
}

void WvViewModelBase::updatePageUserKeyLeds(int page, int alsoLitPage)
{
    if (!m_dataManager || m_dataManager->storedImageFlag() || m_dataManager->recalling())
        return;
    WvUserDefinedControls* controls = m_dataManager->userDefinedControls();
    if (!controls)
        return;
    WvKeyHandler* keys = m_dataManager->keyHandler();
    for (int key = 0; key < kUserKeyCount; ++key) {
        int status = -1;
        if (controls->isUserKeyAssigned(key, kKeyFunctionOpenView, {m_viewType, page})
            || (alsoLitPage >= 0 && controls->isUserKeyAssigned(key, kKeyFunctionOpenView, {m_viewType, alsoLitPage})))
            status = 1;
        else if (controls->isUserKeyAssigned(key, kKeyFunctionOpenView, {m_viewType}))
            status = 0;
        if (status < 0)
            continue;
        const int led = key < 6 ? key + 12 : (key < 18 ? key - 6 : key);
        if (keys)
            keys->setUserKeyLedStatus(led, status);
        write(Width::U8, address(WvDid::KDID_LEDStatusUserSw, led), status);
    }
}

void WvViewModelBase::lightViewUserKeyLeds()
{
    if (m_dataManager && m_dataManager->storedImageFlag())
        return;
    setUserKeyLeds(1);
}

void WvViewModelBase::clearViewUserKeyLeds()
{
    // Another screen still showing this page keeps its keys lit.
    if (WvViewManager* views = viewManager()) {
        const int screens = m_dataManager ? m_dataManager->numScreens() : 0;
        for (int s = 0; s < screens; ++s) {
            if (s != m_screenId && views->currentView(s) == m_viewType)
                return;
        }
    }
    setUserKeyLeds(0);
}
