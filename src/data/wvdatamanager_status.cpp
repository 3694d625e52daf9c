// Status flags and small operations: locked-key popups, the memory and lock
// state, the sends-on-fader bus, key states, the multi-record write, the key-in
// follow-up of a stereo link and the in-operation flag.
#include "wvdatamanager.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QtEndian>

#include "app/processobjects.h"
#include "data/datadebugcategory.h"
#include "did/didaddress.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "model/wvmodule.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kFxSendFirst = 512; // the sends order names FX 1-4 by these ids
constexpr int kFxSends = 4;
constexpr int kMain = 1024;
constexpr int kChannels = 40;
constexpr int kOutOfMemoryPercent = 5;
constexpr int kAppGroupLast = 0xAFFF;

// The console-screen host the window creates while a console or the offline
// editor is in use; null when there is none.
QObject* consoleScreenHost()
{
    if (!g_engine)
        return nullptr;
    const QList<QObject*> roots = g_engine->rootObjects();
    for (QObject* root : roots) {
        if (!root)
            continue;
        if (root->objectName() == QLatin1String("wvmain"))
            return root;
        if (QObject* host = root->findChild<QObject*>(QStringLiteral("wvmain")))
            return host;
    }
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------------------
// Locked-key popups

void WvDataManager::showLockedPopup(WvLockedPopupManager::eLockType type)
{
    // Once per screen; the host shows the popup on the screen it belongs to.
    for (int s = 0; s < m_numScreens; ++s) {
        QObject* host = consoleScreenHost();
        if (!host) {
            qDebug() << "showLockedPopup" << "mainview object can't be found";
            continue;
        }
        QMetaObject::invokeMethod(host, "lockUpPopupTrigger", Q_ARG(QVariant, int(type)));
    }
}

void WvDataManager::invokeQmlMethodWithText(QObject* object, const char* method, const QString& text)
{
    if (!object || !method) {
        qDebug() << "invokeQmlMethodWithText" << "no object for" << method;
        return;
    }
    if (!QMetaObject::invokeMethod(object, method, Q_ARG(QVariant, text)))
        qDebug() << "invokeQmlMethodWithText" << "no method" << method;
}

// ---------------------------------------------------------------------------
// Memory and error counts

void WvDataManager::setAvailableMemoryPercent(int i)
{
    if (m_availableMemoryPercent == i)
        return;
    updateAvailableMemoryPercent(i);
}

void WvDataManager::updateAvailableMemoryPercent(int percent)
{
    m_availableMemoryPercent = percent;
    Q_EMIT availableMemoryPercentChanged();
    if (percent <= kOutOfMemoryPercent)
        Q_EMIT outOfMemory();
}

void WvDataManager::onErrorCountsChanged()
{
    qDebug() << "onErrorCountsChanged";
}

// ---------------------------------------------------------------------------
// Sends on fader

int WvDataManager::sendsChidAt(int index) const
{
    if (index >= 0 && index < kMixes)
        return kMixFirst + index;
    if (index >= kMixes && index < kMixes + kFxSends)
        return kFxSendFirst + index - kMixes;
    return -1;
}

int WvDataManager::sendsIndexFromChid(int chid) const
{
    if (chid >= kMixFirst && chid < kMixFirst + kMixes)
        return chid - kMixFirst;
    if (chid >= kFxSendFirst && chid < kFxSendFirst + kFxSends)
        return kMixes + chid - kFxSendFirst;
    return -1;
}

int WvDataManager::currentSendsIndex()
{
    return sendsIndexFromChid(m_sendsOnFaderMix);
}

void WvDataManager::setSendsOnFaderMix(int chid)
{
    m_previousSendsOnFaderMix = m_sendsOnFaderMix;
    // A fixed bus has no sends to show: the next variable mix, else FX 1.
    if (chid >= kMixFirst && chid < kMixFirst + kMixes) {
        while (m_bussFixed.value(chid - kMixFirst, false)) {
            ++chid;
            if (chid >= kMixFirst + kMixes) {
                chid = kFxSendFirst;
                break;
            }
        }
    }
    if (chid == m_sendsOnFaderMix)
        return;
    m_sendsOnFaderMix = chid;
    Q_EMIT sendsOnFaderMixChanged(m_sendsOnFaderMix);
    sendInt16(address(WvDid::KDID_SendsOnFaderSel, 0), chid);
}

// ---------------------------------------------------------------------------
// Key states and view refreshes

int WvDataManager::getKeyStatus(int did, int index)
{
    if (!m_keyHandler)
        return -1;
    if ((did == WvDid::KDID_KeySelect || did == WvDid::KDID_KeySolo || did == WvDid::KDID_KeyMute)
        && index >= kChannels) {
        index = WvKeyHandler::channelKeyEntry(index);
        if (index < 0)
            return -1;
    }
    return m_keyHandler->keyState(did, index);
}

void WvDataManager::refreshCurrentViewLeds()
{
    if (m_viewManager)
        m_viewManager->refreshLedEncoders();
}

void WvDataManager::redirectViewsFromLinkedChannels()
{
    if (m_viewManager)
        m_viewManager->redirectFromLinkedChannels();
}

void WvDataManager::setDidBankFxParam(int n, const QList<float>& params)
{
    if (!g_didbank)
        return;
    QByteArray bytes(int(params.size()) * 4, '\0');
    for (int i = 0; i < params.size(); ++i)
        qToLittleEndian<float>(params.at(i), bytes.data() + 4 * i);
    g_didbank->setFxParamTable(n, bytes);
}

void WvDataManager::sendCloseCreateNewTakePopup()
{
    sendUInt32(address(WvDid::KDID_appCloseCreateNewTakePopup, 0), 0);
}

// ---------------------------------------------------------------------------
// Present and doing nothing

void WvDataManager::setGpioToLow() {}
void WvDataManager::updateUserKeyLedSendsOnFader() {}
void WvDataManager::onRecStatusChanged() {}
void WvDataManager::onPlayStatusChanged() {}
void WvDataManager::onPlayTrackChanged() {}
void WvDataManager::slot_dataFromTcp(int sid, QByteArray bytes)
{
    Q_UNUSED(sid)
    Q_UNUSED(bytes)
}
void WvDataManager::appSendSnapshotMessage(int didH, int index, QString snapshotName)
{
    Q_UNUSED(didH)
    Q_UNUSED(index)
    Q_UNUSED(snapshotName)
}
void WvDataManager::requestToTcpServer(int arg_code)
{
    Q_UNUSED(arg_code)
}
void WvDataManager::dumpDebugMessage() {}
void WvDataManager::handleEncoderKeyEvent(int index, char value)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
}
void WvDataManager::handleMuteKeyEvent(int index, char value)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
}
int WvDataManager::saveSystemSettings()
{
    return 0;
}

// ---------------------------------------------------------------------------
// Multi-record write

void WvDataManager::sendMultiPacketToRTOS(QByteArray& arg)
{
    const int total = int(arg.size());
    const auto* bytes = reinterpret_cast<const uchar*>(arg.constData());
    int p = 0;
    // Fewer than 4 bytes cannot hold a DID address: the walk ends there.
    while (total - p >= 4) {
        const quint16 group = qFromBigEndian<quint16>(bytes + p);
        const quint32 did = qFromBigEndian<quint32>(bytes + p);
        // Application requests other than the two meter settings never leave here.
        if (group <= kAppGroupLast && group != WvDid::KDID_XaMeterInterval
            && group != WvDid::KDID_XaMeterUdpPort)
            return;
        bool valid = false;
        const DidDictionaryRow* row = g_loadsetting ? &g_loadsetting->findDid(did, &valid) : nullptr;
        if (!row || row->did != group) {
            qCDebug(dataDebugCategory).noquote()
                << "sendMultiPacketToRTOS" << redText(QStringLiteral("Error (invalid DID)"))
                << QString::number(group, 16) << QString::number(did & 0xFFFF, 16) << arg.toHex(' ');
            return;
        }
        // A record cut short at the end goes out with the bytes that are there.
        const int length = qMin(4 + qMax(0, int(row->size)), total - p);
        m_application.requestEXWDBIRecords(arg.mid(p, length));
        p += length;
    }
}

// ---------------------------------------------------------------------------
// Key-in sources after a stereo link

void WvDataManager::updateKeyInSource(ushort chid)
{
    const int right = int(chid);
    const auto follow = [this, right](int source, bool bothKeyIns) {
        WvModule* module = moduleByChid(source);
        if (!module || module->chid() != source) {
            qDebug() << "void WvDataManager::updateKeyInSource(short unsigned int)" << "module not found."
                     << source;
            return;
        }
        if (module->param(WvDid::KDID_Dyn2TriggerSel) == right)
            module->setParam(WvDid::KDID_Dyn2TriggerSel, right - 1);
        if (bothKeyIns && module->param(WvDid::KDID_Dyn1TriggerSel) == right)
            module->setParam(WvDid::KDID_Dyn1TriggerSel, right - 1);
    };
    for (int c = 0; c < kChannels; ++c)
        follow(c, true);
    for (int m = kMixFirst; m < kMixFirst + kMixes; ++m)
        follow(m, false);
    follow(kMain, false);
}

// ---------------------------------------------------------------------------
// In-operation flag and library sends

void WvDataManager::appSetInOperationFlag(bool on, QString caller)
{
    qDebug() << "appSetInOperationFlag" << (on ? "true" : "false") << caller;
    if (on == m_appInOperationFlag)
        qDebug() << "appSetInOperationFlag" << "flag state mismatch." << caller;
    m_appInOperationFlag = on;
}

void WvDataManager::sendLibrary(int libraryType)
{
    qDebug() << "sendLibrary" << "appLibType" << libraryType;
}
