// Local echo of the remote window's surface controls, the process-wide flags,
// small commands, and the talkback reset with the reload follow-up.
#include "wvdatamanager.h"

#include <QDebug>
#include <QtEndian>

#include "app/hooks.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "settings/wvsystemerrorinformation.h"
#include "did/didaddress.h"

namespace {
constexpr int kEncoderCount = 24;
constexpr int kAfvChannels = 41;
constexpr int kSnapshotConfirmDialogSize = 68;

using DidAddress::address;

// Channel ids that can be talkback targets, in the console's order.
constexpr int kTalkbackTargets[] = {
    768, 769, 770, 771, 772, 773, 774, 775, 776, 777, 778, 779, 780, 781, 782, 783, 784, 785, 786,
    787, 788, 789, 1024, 1025, 3840, 3841, 3842, 3843, 3856, 3857, 3858, 3859, 3872, 3873, 3874,
    3875, 3888, 7936, 7952, 7953, 7968, 7984};
constexpr int kMainR = 1025;
} // namespace


const QList<int>& WvDataManager::talkbackTargets()
{
    static const QList<int> targets(std::begin(kTalkbackTargets), std::end(kTalkbackTargets));
    return targets;
}

// ---- local echo ---------------------------------------------------------------------

void WvDataManager::updateByte(WvDid::DID did, int channel, char value)
{
    const quint32 addr = address(did, channel);
    const QByteArray bytes(1, value);
    m_application.requestEXWDBI(addr, bytes);
    // The same record into the inbound road, as if the console had sent it.
    QByteArray echo = WvNetApplication::makeDidMessage(WvNetApplication::KWriteDataByExIdentifier, addr, &bytes)
                          .mid(1);
    data(echo, WvNetApplication::KWriteDataByExIdentifier);
}

void WvDataManager::updateEncoderVal(int channel, int value)
{
    QByteArray values(4 * kEncoderCount, '\0');
    if (channel >= 0 && channel < kEncoderCount)
        qToLittleEndian<qint32>(value, values.data() + 4 * channel);
    QByteArray echo = WvNetApplication::makeDidMessage(WvNetApplication::KWriteDataByExIdentifier,
                                                       address(WvDid::KDID_EncoderVal, 0), &values)
                          .mid(1);
    data(echo, WvNetApplication::KWriteDataByExIdentifier);
}

// ---- flags --------------------------------------------------------------------------

void WvDataManager::setAppInitializingScreen(bool on)
{
    sendDbgMsg(QStringLiteral("..\\srcs\\wvdatamanager"), QStringLiteral("setAppInitializingScreen"), 2913);
    m_appInitializingScreen = on;
    initializingScreen = on;
    Q_EMIT appInitializingScreenChanged();
}

void WvDataManager::setAppRebuildLayer(bool on)
{
    WvBlock::layerRebuilding = on;
    m_appRebuildLayer = on;
    Q_EMIT appRebuildLayerChanged();
}

void WvDataManager::ulx_mainBooted()
{
    m_messageDisplayEnabled = true;
}

void WvDataManager::sendDbgMsg(const QString& file, const QString& func, int line)
{
    Q_UNUSED(line)
    sendMachineListDebugMessage(file, func);
}

// ---- small commands -----------------------------------------------------------------

void WvDataManager::setAppMeterEnable(bool on)
{
    m_appMeterEnable = on;
    Q_EMIT appMeterEnableChanged();
    m_meterRequestPhase = 0;
}

void WvDataManager::setRadioStrength(int v)
{
    m_radioStrength = v;
    Q_EMIT radioStrengthChanged();
}

void WvDataManager::setAppDebugMode(int mode)
{
    if (m_appDebugMode == mode)
        return;
    m_appDebugMode = mode;
    qDebug() << "setAppDebugMode" << mode;
    Q_EMIT appDebugModeChanged();
}

void WvDataManager::closeAlertPopup()
{
    sendInt32(address(WvDid::KDID_AppCloseAlertPopup, 0), -1);
}

void WvDataManager::openSnapshotComfirmDialog(QString message)
{
    QByteArray block(kSnapshotConfirmDialogSize, '\0');
    block[0] = char(message == QLatin1String("ok") ? 1 : 0);
    qDebug() << "openSnapshotComfirmDialog" << __LINE__ << block.size();
    sendBytes(address(WvDid::KDID_AppSnapshotConfirmDialog, 0), block);
}

void WvDataManager::sendItemValue(int index, int value)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
}

void WvDataManager::openAlertPopupToApp(int viewType, int type, int error, int info1, int info2, int info3)
{
    Q_UNUSED(viewType)
    Q_UNUSED(type)
    Q_UNUSED(error)
    Q_UNUSED(info1)
    Q_UNUSED(info2)
    Q_UNUSED(info3)
}

void WvDataManager::informErrorHistoriesChangedToApp()
{
    sendInt32(address(WvDid::KDID_AppNumErrorHistories, 0), openErrorCount());
}

void WvDataManager::setAfvEmulation(int port, bool on)
{
    if (port < 0 || port >= kAfvChannels)
        return;
    if (m_afvEmulationCount.size() != kAfvChannels)
        m_afvEmulationCount = QList<int>(kAfvChannels, 0);
    int& count = m_afvEmulationCount[port];
    if (on)
        ++count;
    else if (count > 0)
        --count;
    if (!m_recalling)
        refreshUserKeyLedAfv();
}

void WvDataManager::messagePopupForward(int screen, QString text)
{
    Q_EMIT messagePopup(screen, std::move(text));
}

int WvDataManager::getChContrastDelta(bool pressed, int value)
{
    return pressed ? value * 4 : value;
}

// ---- talkback reset and reload follow-up --------------------------------------------

void WvDataManager::resetTalkback()
{
    for (int chid : talkbackTargets()) {
        if (chid == kMainR)
            continue;
        sendInt8(address(WvDid::KDID_TBTargetAsgn, chid), 0);
        setData(WvDid::sEXDID{quint16(WvDid::KDID_TBTargetAsgn), quint16(chid)}, 0, nullptr);
    }
    setData(WvDid::sEXDID{quint16(WvDid::KDID_TBSw), 0}, 0, nullptr);
    sendInt8(address(WvDid::KDID_TBSw, 0), 0);
}

void WvDataManager::reloadFollowUp()
{
    resetAllCopies();
    if (isConsoleLinkOffline())
        clear_all_solo();
    resetTalkback();
}
