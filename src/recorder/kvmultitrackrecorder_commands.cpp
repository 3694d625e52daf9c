// Transport commands of the recorder card as the user-defined controls send
// them; the card answers with its own state DIDs.
#include "kvmultitrackrecorder.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "viewmodels/setup/kvfirmwareversions.h"

using DidAddress::address;

bool KvMultiTrackRecorder::isUserKeyInactive() const
{
    const KvFirmwareVersions* versions = m_manager ? m_manager->firmwareVersionsObject() : nullptr;
    const bool noVersion = !versions || versions->versionStringXrWtMain().isEmpty();
    return noVersion || isNoMedia() || m_mtrMode;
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
    qDebug().noquote() << QStringLiteral("FF Command : %1").arg(press ? 1 : 0);
    sendCardByte(WvDid::KDID_XRWTFF, press ? 1 : 0);
}

void KvMultiTrackRecorder::sendRewCmd(bool press)
{
    qDebug().noquote() << QStringLiteral("REW Command : %1").arg(press ? 1 : 0);
    sendCardByte(WvDid::KDID_XRWTRew, press ? 1 : 0);
}

void KvMultiTrackRecorder::sendSkipNextCmd()
{
    qDebug() << "Skip Next Command";
    sendCardByte(WvDid::KDID_XRWTTakeSkipNext, 0);
}

void KvMultiTrackRecorder::sendSkipPrevCmd()
{
    qDebug() << "Skip Prev Command";
    sendCardByte(WvDid::KDID_XRWTTakeSkipPrev, 0);
}

void KvMultiTrackRecorder::sendMarkSkipNextCmd()
{
    qDebug() << "Mark Skip Next Command";
    sendCardByte(WvDid::KDID_XRWTMarkSkipNext, 0);
}

void KvMultiTrackRecorder::sendMarkSkipPrevCmd()
{
    qDebug() << "Mark Skip Prev Command";
    sendCardByte(WvDid::KDID_XRWTMarkSkipPrev, 0);
}

void KvMultiTrackRecorder::sendUndoRedoCmd()
{
    // Status 2 offers the redo.
    sendCardByte(WvDid::KDID_XRWTUndoRedo, m_undoRedoStatus == 2 ? 1 : 0);
}

void KvMultiTrackRecorder::sendPunchInOutCmd()
{
    sendCardByte(WvDid::KDID_XRWTPunchInOut, 0);
}

void KvMultiTrackRecorder::sendSetMarkCmd(const QList<int>& time)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(time.value(i, 0));
    if (m_manager)
        m_manager->sendBytes(address(WvDid::KDID_XRWTMark, 0), bytes);
}

void KvMultiTrackRecorder::sendClearInOutCmd()
{
    sendCardByte(WvDid::KDID_XRWTClearInOut, 0);
}

void KvMultiTrackRecorder::sendRepeatCmd(int mode)
{
    sendCardByte(WvDid::KDID_XRWTRepeat, mode);
}

void KvMultiTrackRecorder::sendRhslCmd(bool on)
{
    sendCardByte(WvDid::KDID_XRWTRHSLOnOff, on ? 1 : 0);
}
