// Transport commands of the recorder card as the user-defined controls send
// them; the card answers with its own state DIDs.
#include "kvmultitrackrecorder.h"

#include <QDateTime>
#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "viewmodels/setup/kvfirmwareversions.h"

using DidAddress::address;

namespace {
// Pressed again while the card already winds that way: the release stops it.
bool g_ffAgain = false;
bool g_rewAgain = false;
constexpr int kWindTapMs = 300;
constexpr int kStatusFastForward = 0x13;
constexpr int kStatusRewind = 0x14;
} // namespace

bool KvMultiTrackRecorder::isCardAbsent() const
{
    const KvFirmwareVersions* versions = m_manager ? m_manager->firmwareVersionsObject() : nullptr;
    return !versions || versions->versionStringXrWtMain().isEmpty();
}

bool KvMultiTrackRecorder::isUserKeyInactive() const
{
    return isCardAbsent() || isNoMedia() || m_mtrMode;
}

void KvMultiTrackRecorder::setValidSlot(int slot)
{
    if (m_validSlot == slot)
        return;
    m_validSlot = slot;
    Q_EMIT validSlotChanged();
}

QString KvMultiTrackRecorder::refusal(bool mediaAndTake) const
{
    if (isCardAbsent())
        return QStringLiteral("Can't exec: ");
    if (m_isWorking)
        return QStringLiteral("Can't exec (MTR is working!): ");
    if (mediaAndTake && (m_isNoMedia || m_isNoTake))
        return QStringLiteral("Can't exec (NoMedia/NoTake): ");
    return QString();
}

void KvMultiTrackRecorder::sendCheckedCardByte(int did, const char* command)
{
    const QString text = QLatin1String(command);
    if (const QString refused = refusal(true); !refused.isEmpty()) {
        qDebug().noquote() << refused + text;
        return;
    }
    qDebug().noquote() << text;
    sendCardByte(did, 0);
}

void KvMultiTrackRecorder::sendCardByte(int did, int value)
{
    if (m_manager)
        m_manager->sendUInt8(address(did, 0), value);
}

void KvMultiTrackRecorder::sendRecCmd()
{
    if (m_manager)
        m_manager->sendUInt32(address(WvDid::KDID_appMtrRequest, 0), address(WvDid::KDID_XRWTRec, 0));
}

void KvMultiTrackRecorder::sendPlayCmd()
{
    qDebug() << "Play Command";
    if (m_manager)
        m_manager->sendUInt32(address(WvDid::KDID_appMtrRequest, 0), address(WvDid::KDID_XRWTPlay, 0));
}

void KvMultiTrackRecorder::sendStopCmd()
{
    if (m_manager)
        m_manager->sendUInt32(address(WvDid::KDID_appMtrRequest, 0), address(WvDid::KDID_XRWTStop, 0));
}

void KvMultiTrackRecorder::sendPauseCmd()
{
    qDebug() << "Pause Command";
    sendCardByte(WvDid::KDID_XRWTPause, 0);
}

void KvMultiTrackRecorder::sendFfCmd(bool press)
{
    sendWind(press, true);
}

void KvMultiTrackRecorder::sendRewCmd(bool press)
{
    sendWind(press, false);
}

// A press of 300 ms or more winds while held; a shorter tap keeps winding after
// the release; a press while already winding that way stops at its release.
void KvMultiTrackRecorder::sendWind(bool press, bool forward)
{
    const QString name = forward ? QStringLiteral("FF") : QStringLiteral("REW");
    const QString command = QStringLiteral("%1 Command : %2").arg(name).arg(press ? 1 : 0);
    const QString refused = refusal(true);
    if (!refused.isEmpty()) {
        if (refused.startsWith(QLatin1String("Can't exec (NoMedia")))
            qDebug().noquote() << refused + name + QStringLiteral(" Command Command");
        else
            qDebug().noquote() << refused + command;
        return;
    }
    const int did = forward ? WvDid::KDID_XRWTFF : WvDid::KDID_XRWTRew;
    qDebug().noquote() << command;
    if (!m_manager || m_manager->supportedVersion() < WvDataManager::KVersion1_3) {
        sendCardByte(did, press ? 1 : 0);
        return;
    }
    QTimer*& timer = forward ? m_ffTimer : m_rewTimer;
    bool& again = forward ? g_ffAgain : g_rewAgain;
    const int windStatus = forward ? kStatusFastForward : kStatusRewind;
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
    }
    if (press) {
        if (m_transportStatus == windStatus) {
            again = true;
            return;
        }
        again = false;
        sendCardByte(did, 1);
        if (forward)
            connect(timer, &QTimer::timeout, this, &KvMultiTrackRecorder::timeout_ff, Qt::UniqueConnection);
        else
            connect(timer, &QTimer::timeout, this, &KvMultiTrackRecorder::timeout_rew, Qt::UniqueConnection);
        timer->start(kWindTapMs);
        qDebug().noquote() << QStringLiteral("Timer %1 START").arg(name) << (timer->isActive() ? "true" : "false");
        return;
    }
    if (!timer->isActive() || (m_transportStatus == windStatus && again))
        sendCardByte(did, 0);
}

void KvMultiTrackRecorder::timeout_ff()
{
    m_ffTimer->stop();
    disconnect(m_ffTimer, &QTimer::timeout, this, &KvMultiTrackRecorder::timeout_ff);
}

void KvMultiTrackRecorder::timeout_rew()
{
    m_rewTimer->stop();
    disconnect(m_rewTimer, &QTimer::timeout, this, &KvMultiTrackRecorder::timeout_rew);
}

void KvMultiTrackRecorder::sendSkipNextCmd()
{
    sendCheckedCardByte(WvDid::KDID_XRWTTakeSkipNext, "Skip Next Command");
}

void KvMultiTrackRecorder::sendSkipPrevCmd()
{
    sendCheckedCardByte(WvDid::KDID_XRWTTakeSkipPrev, "Skip Prev Command");
}

void KvMultiTrackRecorder::sendMarkSkipNextCmd()
{
    sendCheckedCardByte(WvDid::KDID_XRWTMarkSkipNext, "Mark Skip Next Command");
}

void KvMultiTrackRecorder::sendMarkSkipPrevCmd()
{
    sendCheckedCardByte(WvDid::KDID_XRWTMarkSkipPrev, "Mark Skip Prev Command");
}

void KvMultiTrackRecorder::sendUndoRedoCmd()
{
    if (isCardAbsent() || m_isWorking) {
        qDebug().noquote() << QStringLiteral("Can't exec: Undo/Redo state : %1").arg(m_undoRedoStatus);
        return;
    }
    qDebug() << "ModeSelect mtrMode:" << (m_mtrMode ? "true" : "false") << "virtualRouting:"
             << (m_virtualRouting ? "true" : "false");
    // Undo and redo exist only in overdub mode.
    if (m_mtrMode || m_virtualRouting)
        return;
    qDebug().noquote() << QStringLiteral("Undo/Redo state : %1").arg(m_undoRedoStatus);
    int value = 0;
    if (m_undoRedoStatus == 1)
        value = 1; // redo
    else if (m_undoRedoStatus != 2)
        return;
    qDebug().noquote() << QStringLiteral("Undo/Redo Command : %1").arg(value);
    sendCardByte(WvDid::KDID_XRWTUndoRedo, value);
}

void KvMultiTrackRecorder::sendPunchInOutCmd()
{
    if (!refusal(false).isEmpty()) {
        qDebug() << "Can't exec: PunchIn/Out Command";
        return;
    }
    qDebug() << "PunchIn/Out Command";
    sendCardByte(WvDid::KDID_XRWTPunchInOut, 0);
}

bool KvMultiTrackRecorder::timeBytes(const QList<int>& time, const char* signature, QByteArray& bytes) const
{
    if (time.size() < 4) {
        qDebug() << signature << "time invalid" << "";
        return false;
    }
    bytes = QByteArray(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(time.at(i) & 0xFF);
    return true;
}

namespace {
QString timeText(const char* label, const QByteArray& bytes)
{
    return QStringLiteral("%1:%2:%3:%4:%5")
        .arg(QLatin1String(label))
        .arg(quint8(bytes[0])).arg(quint8(bytes[1])).arg(quint8(bytes[2])).arg(quint8(bytes[3]));
}
} // namespace

void KvMultiTrackRecorder::sendSetMarkCmd(const QList<int>& time)
{
    QByteArray bytes;
    if (!timeBytes(time, "void KvMultiTrackRecorder::sendSetMarkCmd(const QList<int>&) const", bytes))
        return;
    if (const QString refused = refusal(true); !refused.isEmpty()) {
        qDebug().noquote() << refused + QStringLiteral("Set Mark Command");
        return;
    }
    qDebug() << "Set Mark Command";
    qDebug().noquote() << timeText("Mark Set/Del", bytes);
    if (m_manager)
        m_manager->sendBytes(address(WvDid::KDID_XRWTMark, 0), bytes);
}

void KvMultiTrackRecorder::sendSetInPointCmd(const QList<int>& time)
{
    QByteArray bytes;
    if (!timeBytes(time, "void KvMultiTrackRecorder::sendSetInPointCmd(const QList<int>&) const", bytes))
        return;
    qDebug() << "Set IN Point Command";
    qDebug().noquote() << timeText("Set IN Time", bytes);
    if (m_manager)
        m_manager->sendBytes(address(WvDid::KDID_XRWTSetIn, 0), bytes);
}

void KvMultiTrackRecorder::sendSetOutPointCmd(const QList<int>& time)
{
    QByteArray bytes;
    if (!timeBytes(time, "void KvMultiTrackRecorder::sendSetOutPointCmd(const QList<int>&) const", bytes))
        return;
    qDebug() << "Set OUT Point Command";
    qDebug().noquote() << timeText("Set OUT Time", bytes);
    if (m_manager)
        m_manager->sendBytes(address(WvDid::KDID_XRWTSetOut, 0), bytes);
}

QByteArray KvMultiTrackRecorder::dateTimeBytes(const QDateTime& when)
{
    const QString digits = QStringLiteral("20") + when.toString(QStringLiteral("yyMMddhhmmss")) + QStringLiteral("00");
    QByteArray bytes;
    for (int i = 0; i + 1 < digits.size(); i += 2)
        bytes.append(char(digits.mid(i, 2).toInt()));
    return bytes;
}

void KvMultiTrackRecorder::sendDateTimeCmd()
{
    const QDateTime now = QDateTime::currentDateTime();
    qDebug().noquote() << QStringLiteral("Send Date/Time Command: 20%1").arg(now.toString(QStringLiteral("yyMMddhhmmss")))
                              + QStringLiteral("00");
    if (m_manager)
        m_manager->sendBytes(address(WvDid::KDID_XRWTDateTime, 0), dateTimeBytes(now));
}

// Eight marker words and two position words; a list written shorter sends -1.
void KvMultiTrackRecorder::sendSyncPoint(int did, const QList<int>& points, const QList<int>& pointsX)
{
    QByteArray block;
    block.reserve(40);
    const auto put = [&block](qint32 v) {
        for (int b = 0; b < 4; ++b)
            block.append(char((quint32(v) >> (8 * b)) & 0xFF));
    };
    for (int i = 0; i < 8; ++i)
        put(points.value(i, -1));
    for (int i = 0; i < 2; ++i)
        put(pointsX.value(i, -1));
    if (m_manager)
        m_manager->sendBytes(address(did, 0), block);
}

void KvMultiTrackRecorder::sendSyncInPoint()
{
    sendSyncPoint(WvDid::KDID_appSyncMtrDisplayRepeatIN, m_inPoint, m_inPoint_X);
}

void KvMultiTrackRecorder::sendSyncOutPoint()
{
    sendSyncPoint(WvDid::KDID_appSyncMtrDisplayRepeatOut, m_outPoint, m_outPoint_X);
}

void KvMultiTrackRecorder::restoreMeteringPoint(int point)
{
    qDebug().noquote() << QStringLiteral("Mertering Point Backup : %1").arg(point);
    if (uint(point) > 5 || !m_manager)
        return;
    if (m_manager->meterPointCh() != point)
        m_manager->setMeterPointCh(point);
    m_manager->sendUInt8(address(WvDid::KDID_MeteringPoint_CHINP, 0), point);
}

void KvMultiTrackRecorder::sendClearInOutCmd()
{
    qDebug() << "IN-OUT Clear Command";
    sendCardByte(WvDid::KDID_XRWTClearInOut, 0);
}

void KvMultiTrackRecorder::sendRepeatCmd(int mode)
{
    qDebug().noquote() << QStringLiteral("Repeat Command: %1").arg(mode);
    setRepeatMode(mode);
    sendCardByte(WvDid::KDID_XRWTRepeat, mode);
}

void KvMultiTrackRecorder::sendRhslCmd(bool on)
{
    qDebug().noquote() << QStringLiteral("RHSL Command : %1").arg(on ? 1 : 0);
    sendCardByte(WvDid::KDID_XRWTRHSLOnOff, on ? 1 : 0);
}
