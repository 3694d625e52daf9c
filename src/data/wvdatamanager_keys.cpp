// Console key codes and the user-key LED mirror.
#include "wvdatamanager.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "app/consolefiles.h"
#include "app/processobjects.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "data/datadebugcategory.h"
#include "did/didaddress.h"
#include "names/kvlayersetup.h"
#include "settings/wvsolosetting.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "sim/zhardsim.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvmainviewmodel.h"

namespace {
// Console user-key function code -> the program's function number.
constexpr int kUserKeyFunctionByCode[] = {0,  20, 18, 11, 1,  21, 13, 0,  0, 0, 7, 17, 14, 3,
                                          16, 4,  9,  2,  5,  8,  10, 22, 6, 23, 15, 19, 12};
// Console GPIO-out function code -> the program's function number.
constexpr int kGpioOutFunctionByCode[] = {0, 1, 2, 3, 9, 11, 8, 6, 7, 10, 4, 5, 12};

template <std::size_t N>
int lookup(const int (&table)[N], int code)
{
    return (code >= 0 && code < int(N)) ? table[code] : 0;
}

constexpr quint32 kLedStatusUserSwDid = 0xE054;
} // namespace

int WvDataManager::keyFuncFromConsoleCode(int code)
{
    return lookup(kUserKeyFunctionByCode, code);
}

int WvDataManager::gpioOutFuncFromConsoleCode(int code)
{
    return lookup(kGpioOutFunctionByCode, code);
}

void WvDataManager::setInternalUserKeyLed(int address, int value)
{
    const int index = address & 0xFFFF;
    if (index >= m_internalUserKeyLeds.size())
        return;
    m_internalUserKeyLeds[index] = value & 0xFF;
    Q_EMIT appInternalUserkeyLedChanged();
    if (g_hardsim)
        g_hardsim->storeUserKeyLed(kLedStatusUserSwDid << 16 | quint32(index), value);
}

// ---------------------------------------------------------------------------
// Console key events: the HOME and MENU modifiers, the MENU shortcuts and the
// keys whose function is a user-defined control.

using DidAddress::address;

namespace {
constexpr char kBusyText[] = "SnapshotRecall中など、忙しいときは何もしない。";
constexpr int kLockHome = 7;
constexpr int kLockMenu = 8;
constexpr int kLockBrightness = 15;
constexpr int kKeyMiscDid = 0xE006;
constexpr int kKeyUserDid = 0xE005;
constexpr int kMainChid = 1024;
constexpr int kDcaFirst = 1536;
constexpr int kGpioInputs = 40;
constexpr int kConsoleGpios = 8;
constexpr int kGpioPerSlot = 8;

// One latch per MENU shortcut: it fires once, then waits for another event of its key.
bool g_soloLatch = false;
bool g_talkbackLatch = false;
bool g_masterSoloLatch = false;
bool g_soloClearLatch = false;

// Solo key index to channel id; -1 for the strip keys and anything outside.
int soloKeyChid(int index)
{
    struct Range {
        int first;
        int last;
        int chid;
    };
    static constexpr Range kRanges[] = {{0, 39, 0},     {40, 41, 256},  {42, 45, 512}, {46, 67, 768},
                                        {68, 68, 1024}, {69, 72, 1280}, {73, 80, 1536}};
    for (const Range& r : kRanges) {
        if (index >= r.first && index <= r.last)
            return r.chid + index - r.first;
    }
    return -1;
}

bool held(int value)
{
    return WvKeyHandler::isHeldState(value);
}

bool released(int value)
{
    return WvKeyHandler::isReleaseState(value);
}
} // namespace

bool WvDataManager::refusedWhileBusy(const char* signature, char tag)
{
    if (!m_appInOperationFlag)
        return false;
    qCDebug(dataDebugCategory).noquote() << signature << QString::fromUtf8(kBusyText) + QLatin1Char(tag);
    return true;
}

bool WvDataManager::miscKeyHeld(int key) const
{
    return m_keyHandler && m_keyHandler->isKeyPressed(kKeyMiscDid, key);
}

void WvDataManager::showMenuChild(int viewType, int param, bool force, bool history)
{
    if (!force && m_viewManager && m_viewManager->currentView(0) == viewType)
        return;
    QObject* view = m_mainViews.isEmpty() ? nullptr : m_mainViews.first().data();
    if (!view) {
        qCDebug(dataDebugCategory) << "mainview object can't be found";
        return;
    }
    QMetaObject::invokeMethod(view, "showMenuChildWithTargetScreen", Qt::DirectConnection,
                              Q_ARG(QVariant, QVariant(viewType)), Q_ARG(QVariant, QVariant(param)),
                              Q_ARG(QVariant, QVariant(history)), Q_ARG(QVariant, QVariant(0)));
}

void WvDataManager::handleEncoderEvent(int index, bool isFine, int value)
{
    const bool home = miscKeyHeld(WvKeyHandler::KMiscHome);
    const bool menu = miscKeyHeld(WvKeyHandler::KMiscMenu);
    if (!home && !menu)
        return;
    if (refusedWhileBusy("void WvDataManager::handleEncoderEvent(int, bool, int)", 'f'))
        return;
    if (home) {
        m_homeComboFlag = true;
        if (!m_keyHandler->isLocked(kLockHome) && !m_keyHandler->isLocked(kLockBrightness)) {
            if (isFine) {
                if (!reachLimitBrightnessLcdCh(value)) {
                    setLcdBrightness(value);
                    setChBrightness(value);
                }
            } else if (!reachLimitBrightnessGang(value)) {
                setLcdBrightness(value);
                setChBrightness(value);
                setLedBrightness(value);
                setLampBrightness(value);
            }
        }
    }
    if (menu) {
        m_menuComboFlag = true;
        if (m_keyHandler->isLocked(kLockMenu) || m_keyHandler->isLocked(kLockBrightness))
            return;
        // `isFine` is the encoder's own switch held: that makes the contrast step coarse (x4).
        // Saturated: a console can report any step count.
        const int delta = isFine ? int(std::clamp<qint64>(4 * qint64(value), INT_MIN, INT_MAX)) : value;
        const int group = index / 8;
        if (group == 0)
            setChLContrast(delta);
        else if (group == 1 && m_numScreens == 3)
            setChCContrast(delta);
        else
            setChRContrast(delta);
    }
}

void WvDataManager::handleSoloKeyEvent(int index, char value)
{
    if (miscKeyHeld(WvKeyHandler::KMiscMenu) && held(value) && !g_soloLatch) {
        m_menuKeyComboUsed = true;
        g_soloLatch = true;
        showMenuChild(WvViewManager::KSetupSoloOscView, 0, false, true);
        return;
    }
    g_soloLatch = false;
    const int chid = soloKeyChid(index);
    if (chid < 0 || value != WvKeyHandler::KPush)
        return;
    requestReadDid(address(WvDid::KDID_SoloStat, chid));
}

void WvDataManager::handleLayerKeyEvent(WvKeyHandler::eLayerKey type, char value)
{
    const int key = int(type);
    if (!miscKeyHeld(WvKeyHandler::KMiscMenu) || !held(value) || key < 0 || key > 6)
        return;
    m_menuKeyComboUsed = true;
    showMenuChild(WvViewManager::KKvLayerSetupView, key + 1, true, true);
}

void WvDataManager::handleExtKeyEvent(WvKeyHandler::eExtKey type)
{
    if (type != WvKeyHandler::KExtKeyHomeMenuHeld)
        return;
    QList<QVariant> none;
    pageChangeRequest(m_numScreens - 1, WvViewManager::KLockSetupView, none, true);
}

void WvDataManager::handleMiscKeyEvent(WvKeyHandler::eMiscKey type, char value)
{
    const char* signature = "void WvDataManager::handleMiscKeyEvent(WvKeyHandler::eMiscKey, char)";
    const bool menu = miscKeyHeld(WvKeyHandler::KMiscMenu);
    switch (type) {
    case WvKeyHandler::KMiscKeyHome:
        if (!released(value))
            return;
        if (m_homeComboFlag) {
            m_homeComboFlag = false;
            return;
        }
        if (refusedWhileBusy(signature, '4'))
            return;
        invokeQmlResetHome();
        if (m_meterScreenKeep) {
            QList<QVariant> none;
            pageChangeRequest(0, WvViewManager::KMeterView, none, false);
        }
        return;
    case WvKeyHandler::KMiscKeyMenu:
        if (value == WvKeyHandler::KPush) {
            m_menuKeyComboUsed = false;
            int held = -1;
            for (int k = 0; k < WvKeyHandler::kUserKeys && held < 0; ++k) {
                if (m_keyHandler->isKeyPressed(kKeyUserDid, k))
                    held = k;
            }
            if (held >= 0 && openUserKeyMenu(held))
                m_menuKeyComboUsed = true;
            return;
        }
        if (!released(value))
            return;
        if (m_menuComboFlag) {
            m_menuComboFlag = false;
            return;
        }
        if (m_menuKeyComboUsed)
            return;
        if (refusedWhileBusy(signature, '5'))
            return;
        ulx_showMenu();
        return;
    case WvKeyHandler::KMiscKeyTalkback:
        if (menu && held(value) && !g_talkbackLatch) {
            g_talkbackLatch = true;
            m_menuKeyComboUsed = true;
            if (!refusedWhileBusy(signature, '6'))
                showMenuChild(WvViewManager::KSetupTalkbackView, 0, false, true);
            return;
        }
        g_talkbackLatch = false;
        return;
    case WvKeyHandler::KMiscKeySendsOn: {
        if (value != WvKeyHandler::KPull || refusedWhileBusy(signature, '7'))
            return;
        const bool shown = m_viewManager
            && m_viewManager->currentView(m_numScreens - 1) == WvViewManager::KKvSendsOnFaderView;
        if (!shown)
            sendInt16(address(WvDid::KDID_SendsOnFaderSel, 0), m_sendsOnFaderMix);
        if (shown)
            setFaderMode(WvFaderHandler::KNormal);
        else
            enterSendsOnFader(false);
        return;
    }
    case WvKeyHandler::KMiscKeyFootSw:
        runFootSwitch(value);
        return;
    case WvKeyHandler::KMiscKeyMasterSelect:
        handleMasterSelect(value);
        return;
    case WvKeyHandler::KMiscKeyMasterSolo:
    case WvKeyHandler::KMiscKeySoloClear: {
        const bool clear = type == WvKeyHandler::KMiscKeySoloClear;
        bool& latch = clear ? g_soloClearLatch : g_masterSoloLatch;
        if (menu && held(value) && !latch) {
            latch = true;
            m_menuKeyComboUsed = true;
            if (!refusedWhileBusy(signature, clear ? 'd' : 'b'))
                showMenuChild(WvViewManager::KSetupSoloOscView, 0, false, true);
            return;
        }
        latch = false;
        if (value != WvKeyHandler::KPush || refusedWhileBusy(signature, clear ? 'e' : 'c'))
            return;
        if (!clear)
            requestReadDid(address(WvDid::KDID_SoloStat, kMainChid));
        else if (m_solo)
            m_solo->clearSolo();
        return;
    }
    default:
        return;
    }
}

void WvDataManager::handleMasterSelect(char value)
{
    const char* signature = "void WvDataManager::handleMiscKeyEvent(WvKeyHandler::eMiscKey, char)";
    if (value != WvKeyHandler::KPull || !m_faderHandler || m_faderHandler->mode() == WvFaderHandler::KGeq)
        return;
    int chid = 0;
    int type = 0;
    if (m_faderHandler->mode() == WvFaderHandler::KSendsOnFader) {
        chid = m_sendsOnFaderMix;
        type = chid >> 8;
    } else if (m_isDcaSpillOverOn) {
        chid = kDcaFirst + m_dcaSpillOver;
        type = 6;
    } else {
        chid = m_layerSetup ? m_layerSetup->master() : kMainChid;
        type = chid >> 8;
    }
    if (miscKeyHeld(WvKeyHandler::KMiscHome)) {
        m_homeComboFlag = true;
        if (!m_keyHandler->isLocked(kLockHome)) {
            if (refusedWhileBusy(signature, '8'))
                return;
            if (auto* main = m_viewManager ? qobject_cast<WvMainViewModel*>(
                                                 m_viewManager->getViewModel(WvViewManager::KMainView, 0))
                                           : nullptr)
                main->setBusMasterFaderLavelToZero(chid, WvChannels::Type(type));
            return;
        }
    }
    if (type >= 0 && type <= 4) {
        if (!refusedWhileBusy(signature, '9'))
            selectEditView(0, -1, chid, type, true);
    } else if (type == 6) {
        if (!refusedWhileBusy(signature, 'a'))
            toggleDcaAssignPage(0, -1, chid % 8, true);
    }
}

void WvDataManager::handleUserKeyEvent(WvKeyHandler::eUserKey type, char value)
{
    const int key = int(type);
    if (!userKeyExists(key)) {
        qCDebug(dataDebugCategory).noquote() << "userKey nullptr" << QString::number(key) + QLatin1Char(' ')
                                                    + QString::number(int(value));
        return;
    }
    if (miscKeyHeld(WvKeyHandler::KMiscMenu)) {
        m_menuComboFlag = true;
        if (!m_keyHandler->isLocked(kLockMenu)) {
            if (value == WvKeyHandler::KPush)
                openUserKeyMenu(key);
            return;
        }
    }
    runUserKey(key, value);
}

void WvDataManager::handleGpioInEvent(int index, char value, bool isEmber)
{
    const auto refuse = [&](const char* why, int slot, int device) {
        qCDebug(dataDebugCategory) << "void WvDataManager::handleGpioInEvent(int, char, bool)" << why << index
                                   << int(value) << slot << device;
    };
    if (index < 0 || index >= kGpioInputs) {
        qCDebug(dataDebugCategory) << "void WvDataManager::handleGpioInEvent(int, char, bool)" << "invalid index"
                                   << index << int(value);
        return;
    }
    if (index >= kConsoleGpios) {
        const int slot = (index - kConsoleGpios) / kGpioPerSlot;
        const QVariantList mounted = m_externalDante ? m_externalDante->mountedDeviceDanteIndex() : QVariantList();
        const int device = mounted.value(slot, -1).toInt();
        if (device < 0)
            return refuse("invalid danteIndex", slot, device);
        auto* dev = m_externalDante ? qobject_cast<KvExDanteDevice*>(m_externalDante->exDanteDevice().value(device))
                                    : nullptr;
        if (!dev)
            return refuse("invalid device", slot, device);
        if (dev->isVirtual() && !isEmber)
            return refuse("device isVirtual", slot, device);
        if (dev->gpioControlType() == 1)
            return refuse("device isAllLocal", slot, device);
        if (dev->gpioControlType() == 2 && dev->gpioInControlType().value(index % 8).toInt() == 1)
            return refuse("device isLocal", slot, device);
    }
    runGpioInput(index, value);
}

void WvDataManager::setLcdBrightnessToZero()
{
    ConsoleFiles::writeBacklight(QByteArrayLiteral("0"));
}

// ---------------------------------------------------------------------------
// The functions of user keys, the foot switch and GPIO inputs live with the
// user-defined controls; these reach them.

bool WvDataManager::userKeyExists(int key) const
{
    return m_userDefinedControls && m_userDefinedControls->userKeyAt(key);
}

bool WvDataManager::openUserKeyMenu(int key)
{
    const WvKeyAssign* assign = m_userDefinedControls ? m_userDefinedControls->userKeyAssignAt(key) : nullptr;
    if (!assign)
        return false;
    handleMenuUserDefinedControlsEvent(assign, key);
    return true;
}

void WvDataManager::runUserKey(int key, char value)
{
    const WvUserKey* userKey = m_userDefinedControls ? m_userDefinedControls->userKeyAt(key) : nullptr;
    if (userKey)
        handleUserDefinedControlsEvent(userKey->assign(), value, true, userKey->isExtensionKey());
}

void WvDataManager::runFootSwitch(char value)
{
    if (const WvKeyAssign* assign = m_userDefinedControls ? m_userDefinedControls->footSwAt(0) : nullptr)
        handleUserDefinedControlsEvent(assign, value, false, false);
}

void WvDataManager::runGpioInput(int index, char value)
{
    if (const WvKeyAssign* assign = m_userDefinedControls ? m_userDefinedControls->gpioInAt(index) : nullptr)
        handleUserDefinedControlsEvent(assign, value, false, false);
}

void WvDataManager::runRemoteUserKey(int key, int value, bool remote)
{
    if (remote)
        hardsim_userkey_remote(key, value);
    else
        hardsim_userkey_offline(key, value);
}
