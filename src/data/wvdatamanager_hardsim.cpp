// The remote window's stand-in for the console surface: named commands, the
// encoder and fader feeds and the effect-parameter entry.
#include "wvdatamanager.h"

#include <QtEndian>

#include "app/zatta.h"
#include "data/datadebugcategory.h"
#include "did/didaddress.h"
#include "did/kvdidbank.h"
#include "did/wvdataset.h"
#include "did/wvloadsetting.h"
#include "library/wvsettings.h"
#include "link/znetdatalink.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"
#include "names/kvfxparams.h"
#include "settings/kvslotsetting.h"
#include "settings/wvsolosetting.h"
#include "surface/wvkeyhandler.h"
#include "view/wvlockedpopupmanager.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/kveditkeyboardviewmodel.h"
#include "viewmodels/setup/kvfirmwareversions.h"

using DidAddress::address;

namespace {
constexpr int kEncoders = 24;
constexpr int kNoKeyStatus = 255;
constexpr int kLevelMax = 1023;
constexpr int kFineStep = 2;
constexpr int kCoarseStep = 20;
constexpr int kFxRtnFirst = 512;
constexpr int kFxRtnLast = 515;
constexpr int kMixFirst = 768;
constexpr int kMixLast = 789;
constexpr int kMixes = 22;
constexpr int kDcaFirst = 0x600;
constexpr int kDcaLast = 0x607;
constexpr int kMasterSelectCode = 24;
constexpr int kRecorderCardType = 7;
constexpr quint32 kNetPasswordDid = 0xF217;

// Send-level DID of the sends-on-fader bus.
int sendsOnFaderGroup(int bus)
{
    if (bus <= kFxRtnLast)
        return 0xE006 + bus;
    if (bus <= kMixLast)
        return bus + 0xDEF0;
    return 0xE1F0;
}

// Buses of "hsim_send4x_to_sendsonfadermodule": MIX 1-22, then FX RTN 1-4.
int send4xBus(int n)
{
    return n < kMixes ? kMixFirst + n : kFxRtnFirst + n - kMixes;
}

QString hex(quint32 v)
{
    return QString::number(v, 16);
}
} // namespace

void WvDataManager::feedSurfaceRecord(quint32 did, const QByteArray& value)
{
    QByteArray record =
        WvNetApplication::makeDidMessage(WvNetApplication::KWriteDataByExIdentifier, did, &value).mid(1);
    data(record, WvNetApplication::KWriteDataByExIdentifier);
}

void WvDataManager::updateEncoderValJouGeButton(int channel, int value)
{
    const bool known = m_keyHandler && channel >= 0 && channel < kEncoders;
    const int remembered = known ? m_keyHandler->keyState(0xE004, channel) : kNoKeyStatus;
    if (m_keyHandler)
        m_keyHandler->updateEncoderKeyStatus(channel, 0);
    updateEncoderVal(channel, value);
    if (m_keyHandler)
        m_keyHandler->updateEncoderKeyStatus(channel, quint8(remembered));
}

void WvDataManager::updateEncoderValFineCtrl(int channel, int value)
{
    // A drag area whose target is absent (or being laid out again) has index -1.
    if (channel < 0 || channel >= kEncoders) {
        qCDebug(dataDebugCategory) << "updateEncoderValFineCtrl: no encoder" << channel;
        return;
    }
    const bool known = m_keyHandler != nullptr;
    const int remembered = known ? m_keyHandler->keyState(0xE004, channel) : kNoKeyStatus;
    // The encoder's switch held is a coarse turn: a plain drag is coarse, Ctrl gives
    // fine (the drag setting swaps the two), so the switch is released for fine.
    if (m_keyHandler)
        m_keyHandler->updateEncoderKeyStatus(channel, appCtrlkeyPressed() ? 0 : 1);
    updateEncoderVal(channel, value);
    if (m_keyHandler)
        m_keyHandler->updateEncoderKeyStatus(channel, quint8(remembered));
}

void WvDataManager::faderEmu(int channel, int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<qint16>(qint16(value), bytes.data());
    feedSurfaceRecord(address(WvDid::KDID_FaderPosSingle, channel), bytes);
}

void WvDataManager::wheelStep(quint32 did, int chid, int delta, bool faderLevel)
{
    int current = 0;
    getModuleValue(chid, int(did >> 16), current);
    const int step = appCtrlkeyPressed() ? kFineStep : kCoarseStep;
    const int level = qBound(0, current + step * delta, kLevelMax);
    sendUInt32(did, uint(level));
    setModuleValue(chid, int(did >> 16), level);
    Q_UNUSED(faderLevel) // the module's fader level is the KDID_FaderLvl member
}

void WvDataManager::hardsim(QString arg_name, int arg_code, int arg_value)
{
    qCDebug(dataDebugCategory) << "hardsim" << arg_name << arg_code << arg_value;
    const QString name = arg_name.toLower();
    if (name == QLatin1String("hsim_mutesw")) {
        int mute = 0;
        getModuleValue(arg_code, WvDid::KDID_MuteSw, mute);
        const int inverse = mute ? 0 : 1;
        sendUInt8(address(WvDid::KDID_MuteSw, arg_code), inverse);
        setModuleValue(arg_code, WvDid::KDID_MuteSw, inverse);
    } else if (name == QLatin1String("hsim_sendson_mutesw")) {
        const quint32 did = quint32(arg_code);
        sendUInt8(did, arg_value);
        setModuleValue(int(did & 0xFFFF), int(did >> 16), arg_value);
    } else if (name == QLatin1String("hsim_sendsonfaderlvl")) {
        const int group = sendsOnFaderGroup(m_sendsOnFaderMix);
        const quint32 did = address(group, arg_code);
        const int level = qBound(1, arg_value, kLevelMax);
        int current = 0;
        getModuleValue(arg_code, group, current);
        // A nudge first, so the console sees a change even when the level stays.
        sendUInt32(did, uint(current > level ? level + 1 : level - 1));
        sendUInt32(did, uint(level));
        setModuleValue(arg_code, group, arg_value);
    } else if (name == QLatin1String("hsim_sendsonfaderwheel")) {
        wheelStep(address(sendsOnFaderGroup(m_sendsOnFaderMix), arg_code), arg_code, arg_value, false);
    } else if (name == QLatin1String("hsim_fxinput_level")) {
        sendUInt32(address(WvDid::KDID_FxInLevel, arg_code - kFxRtnFirst), uint(arg_value));
        setModuleValue(arg_code, WvDid::KDID_FxInLevel, arg_value);
    } else if (name == QLatin1String("hsim_faderlvl")) {
        sendUInt32(address(WvDid::KDID_FaderLvl, arg_code), uint(arg_value));
        setModuleValue(arg_code, WvDid::KDID_FaderLvl, arg_value);
    } else if (name == QLatin1String("hsim_fxinput_wheel")) {
        int current = 0;
        getModuleValue(arg_code, WvDid::KDID_FxInLevel, current);
        const int level = qBound(0, current + (appCtrlkeyPressed() ? kFineStep : kCoarseStep) * arg_value, kLevelMax);
        sendUInt32(address(WvDid::KDID_FxInLevel, arg_code - kFxRtnFirst), uint(level));
        setModuleValue(arg_code, WvDid::KDID_FxInLevel, level);
    } else if (name == QLatin1String("hsim_faderwheel")) {
        wheelStep(address(WvDid::KDID_FaderLvl, arg_code), arg_code, arg_value, true);
    } else if (name == QLatin1String("hsim_userkeysw")) {
        runRemoteUserKey(arg_code, arg_value, false);
    } else if (name == QLatin1String("hsim_userkeysw_remote")) {
        runRemoteUserKey(arg_code, arg_value, true);
    } else if (name == QLatin1String("hsim_virtual_slot_setting")) {
        hardsimVirtualSlot(arg_code, arg_value);
    } else if (name == QLatin1String("hsim_virtualkey")) {
        appSendsOnFaderStateTransition(-1);
        if (m_sendsOnFaderMix < kFxRtnFirst || m_sendsOnFaderMix > kMixLast) {
            int bus = kFxRtnFirst;
            for (int m = 0; m < kMixes; ++m) {
                if (!m_bussFixed.value(m, false)) {
                    bus = kMixFirst + m;
                    break;
                }
            }
            setSendsOnFaderMix(bus);
        }
    } else if (name == QLatin1String("hsim_sel_key")) {
        if (arg_value == kMasterSelectCode) {
            updateByte(WvDid::KDID_KeyMISC, WvKeyHandler::KMiscKeyMasterSelect, 1);
            updateByte(WvDid::KDID_KeyMISC, WvKeyHandler::KMiscKeyMasterSelect, 0);
        } else if (arg_code >= kDcaFirst && arg_code <= kDcaLast) {
            QList<QVariant> params{0, arg_code - kDcaFirst};
            pageChangeRequest(0, WvViewManager::KDcaMuteGrpSetupView, params, true);
        } else {
            handleSelectKeyPushEvent(arg_value);
        }
    } else if (name == QLatin1String("hsim_lockbutton")) {
        if (appCtrlkeyPressed() || arg_value != 0) {
            QList<QVariant> none;
            pageChangeRequest(0, WvViewManager::KLockSetupView, none, true);
        }
    } else if (name == QLatin1String("hsim_lockpopup")) {
        showLockedPopup(WvLockedPopupManager::eLockType(arg_code));
    } else if (name == QLatin1String("hsim_senda001")) {
        requestReadDid(address(WvDid::KDID_AppResultOne, 0));
        flushReadRequests();
    } else if (name == QLatin1String("hsim_faderpressed") || name == QLatin1String("hsim_saveportname")) {
        // Nothing: the console acts on these itself.
    } else if (name == QLatin1String("hsim_readrequest")) {
        bool known = false;
        // The reply would show the console's network password.
        if (m_loadSetting && (quint32(arg_code) >> 16) != kNetPasswordDid)
            m_loadSetting->findDid(quint32(arg_code), &known);
        if (known && m_link)
            m_link->sendRemoteReadRequest(quint32(arg_code));
    } else if (name == QLatin1String("hsim_didbank_value")) {
        Zatta::pushDidhackStr(didBankLine(quint32(arg_code)));
    } else if (name == QLatin1String("hsim_chicon_pressed")) {
        int icon = 0;
        getModuleValue(arg_code, WvDid::KDID_ChIcon, icon);
        auto* keyboard = m_viewManager ? qobject_cast<KvEditKeyboardViewModel*>(
                             m_viewManager->getViewModel(WvViewManager::KKvEditKeyboardView, 0))
                                       : nullptr;
        if (keyboard)
            keyboard->setTabIndex(icon ? 2 : 0);
        else
            qCDebug(dataDebugCategory) << "hsim_chicon_pressed: no keyboard view model";
        QList<QVariant> params;
        pageChangeRequest(0, WvViewManager::KKvEditKeyboardView, arg_code, params, true);
    } else if (name == QLatin1String("hsim_send4x_to_sendsonfadermodule")) {
        if (arg_code >= 0 && arg_code < kMixes + 4)
            setSendsOnFaderMix(send4xBus(arg_code));
    } else if (name == QLatin1String("hsim_show_snapshot_library")) {
        if (m_numScreens < 1
            || (m_viewManager && m_viewManager->currentView(0) == WvViewManager::KSnapshotLibraryView))
            return;
        QObject* view = m_mainViews.isEmpty() ? nullptr : m_mainViews.first().data();
        if (!view) {
            qCDebug(dataDebugCategory) << "home object can't be found";
            return;
        }
        QMetaObject::invokeMethod(view, "pageChangeWithParam", Qt::DirectConnection, Q_ARG(QVariant, QVariant(0)),
                                  Q_ARG(QVariant, QVariant(int(WvViewManager::KSnapshotLibraryView))),
                                  Q_ARG(QVariant, QVariant(QVariantList())), Q_ARG(QVariant, QVariant(true)));
    } else if (name == QLatin1String("hsim_solo")) {
        setModuleValue(arg_code, WvDid::KDID_SoloStat, arg_value);
        sendUInt8(address(WvDid::KDID_SoloStat, arg_code), arg_value);
        if (m_solo)
            m_solo->setChannelSolo(arg_code, arg_value != 0);
    } else if (name == QLatin1String("hsim_checksnapshotmodel")) {
        const int entry = m_settings ? m_settings->currentSnapshotIndex() : 0;
        sendInt32(address(WvDid::KDID_AppSnapshotCheckSnapshotModel, entry), 0);
    } else if (name == QLatin1String("hsim_changeview")) {
        QList<QVariant> none;
        pageChangeRequest(0, arg_code, none, true);
    } else {
        qCDebug(dataDebugCategory) << "hardsim no hit";
    }
}

QString WvDataManager::didBankLine(quint32 did) const
{
    const QString head = QStringLiteral("didbank(") + hex(did) + QStringLiteral(") ");
    // The console's network password never reaches a screen or a log.
    if ((did >> 16) == kNetPasswordDid)
        return head + QStringLiteral("(hidden)");
    if (!g_didbank)
        return head + QStringLiteral("NO DID in didbank.");
    if (const QByteArray* bytes = g_didbank->findBytes(did))
        return head + QString::fromLatin1(bytes->toHex());
    qint32 value = 0;
    if (!g_didbank->value(did, value))
        return head + QStringLiteral("NO DID in didbank.");
    return head + QString::number(value) + QStringLiteral("(0x") + hex(quint32(value)) + QLatin1Char(')');
}

void WvDataManager::hardsimVirtualSlot(int slot, int type)
{
    if (!isConsoleLinkOffline() || slot < 0 || slot > 1)
        return;
    auto* setting = qobject_cast<KvSlotSetting*>(m_slot.value(slot));
    if (!setting || setting->typeInt() == type)
        return;
    const int oldType = setting->typeInt();
    const quint32 did = address(WvDid::KDID_AudioInterface, slot * 256);
    sendUInt8(did, type);
    setting->setType(KvSlotSetting::SlotType(type));
    requestReadDid(did);
    flushReadRequests();
    const auto* other = qobject_cast<KvSlotSetting*>(m_slot.value(1 - slot));
    if (oldType == kRecorderCardType && (!other || other->typeInt() != kRecorderCardType)) {
        if (m_firmwareVersions)
            m_firmwareVersions->setVersionStringXrWtMain(QString());
        const int view = m_viewManager ? int(m_viewManager->currentView(0)) : -1;
        if (view >= WvViewManager::KKvMultiTrackRecorderView && view <= WvViewManager::KKvMultiTrackBrowseView)
            invokeQmlResetHome();
    }
}

void WvDataManager::hardsim_fx(int chid, int param_index, QString arg_value)
{
    WvModule* module = m_resourcePool ? m_resourcePool->moduleByChid(chid) : nullptr;
    const int fxType = module ? module->param(WvDid::KDID_FxType) : 0;
    bool ok = false;
    double displayed = arg_value.toDouble(&ok);
    if (!ok) {
        qCDebug(dataDebugCategory) << "void WvDataManager::hardsim_fx(int, int, QString)" << "ERROR";
        displayed = 0;
    }
    const double stored = m_kvFxParams ? m_kvFxParams->getFxParamValue_app(displayed, fxType, param_index) : 0.0;
    const int group = WvDid::KDID_FxParam1 + param_index;
    sendFloat(address(group, chid - kFxRtnFirst), stored);
    WvDataSet* set = module ? module->dataSet() : nullptr;
    if (!set || (set->hasDouble(WvDid::DID(group)) && set->doubleValue(WvDid::DID(group)) == stored))
        return;
    set->setDouble(WvDid::DID(group), stored);
    if (!m_appInitializingScreen)
        Q_EMIT module->moduleChanged(module);
}
