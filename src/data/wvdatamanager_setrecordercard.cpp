// setData: multitrack recorder card (0xF702-0xF781).
#include "wvdatamanager.h"

#include <QDebug>
#include <QtEndian>

#include "data/didreadings.h"
#include "recorder/kvmultitrackrecorder.h"
#include "viewmodels/setup/kvfirmwareversions.h"

namespace {
constexpr int kStoppedAfterRecording = 129;
constexpr int kCounterSkipFirst = 21;
constexpr int kCounterSkipLast = 22;
constexpr int kMarkRecordBytes = 398;
constexpr int kBytesPerMark = 4;
constexpr int kMaxMarks = (kMarkRecordBytes - 2) / kBytesPerMark;
constexpr int kNameRecordBytes = 264;
constexpr int kNameOffset = 8;
constexpr int kNameMaxBytes = 256;
constexpr int kListRecordBytes = 4096;
constexpr int kWordStringBytes = 9;
constexpr int kTimeFields = 4;
constexpr int kProgressAllOff = 255;
constexpr int kMiniMessageFirst = 16;
const QString kNoMedia = QStringLiteral("- NO MEDIA -");

using Recorder = KvMultiTrackRecorder;
using BoolSetter = void (Recorder::*)(bool);
using IntSetter = void (Recorder::*)(int);

// Rows that store the value as it came, or as bool.
struct IntRow
{
    quint16 did;
    IntSetter setter;
};
const IntRow kIntRows[] = {
    {WvDid::KDID_XRWTRepeat, &Recorder::setRepeatMode},
    {WvDid::KDID_XRWTSetStartLevel, &Recorder::setStartLevel},
    {WvDid::KDID_XRWTSetEndLevel, &Recorder::setEndLevel},
    {WvDid::KDID_XRWTSetEndTime, &Recorder::setEndTime},
    {WvDid::KDID_XRWTPreRollTime, &Recorder::setPreRollTime},
    {WvDid::KDID_XRWTPostRollTime, &Recorder::setPostRollTime},
    {WvDid::KDID_XRWTFormatProgress, &Recorder::setFormatProgress},
};
struct BoolRow
{
    quint16 did;
    BoolSetter setter;
};
const BoolRow kBoolRows[] = {
    {WvDid::KDID_XRWTAutoRecOnOff, &Recorder::setAutoRec},
    {WvDid::KDID_XRWTAutoRecRouting, &Recorder::setSoundCheck},
    {WvDid::KDID_XRWTSelectedChModule, &Recorder::setIsChAssignFirst},
    {WvDid::KDID_XRWTPreRec, &Recorder::setPreRec},
    {WvDid::KDID_XRWTSetEndMode, &Recorder::setAutoRecEndMode},
    {WvDid::KDID_XRWTNamePrefix, &Recorder::setFileName},
    {WvDid::KDID_XRWTAutoPunchOnOff, &Recorder::setAutoPunch},
    {WvDid::KDID_XRWTRHSLOnOff, &Recorder::setRhslOnOff},
};

// The four bytes of a counter field, one number each.
QList<int> timeAt(const uint8_t* data, int offset)
{
    QList<int> time;
    time.reserve(kTimeFields);
    for (int i = 0; i < kTimeFields; ++i)
        time.append(data[offset + i]);
    return time;
}

// A name record's UTF-16LE text. A length above 256 bytes, odd or past the record
// keeps the whole code units inside the record.
QString nameOf(const uint8_t* data)
{
    const int length = qMin(int(qFromBigEndian<quint16>(data + 6)), kNameMaxBytes);
    const int units = qMin(length, kNameRecordBytes - kNameOffset) / 2;
    QString name(units, Qt::Uninitialized);
    for (int i = 0; i < units; ++i)
        name[i] = QChar(qFromLittleEndian<quint16>(data + kNameOffset + 2 * i));
    return name;
}

void applyProgress(Recorder* recorder, int32_t value)
{
    const bool flag = (value & 0xFF) != 0;
    const int kind = (value >> 8) & 0xFF;
    switch (kind) {
    case 0:
        recorder->setIsWorking(flag);
        return;
    case 1:
        recorder->setIsChangingFs(flag);
        return;
    case 3:
        recorder->setUndoWorking(flag);
        return;
    case 4:
        recorder->setRedoWorking(flag);
        return;
    case kProgressAllOff:
        recorder->setIsWorking(false);
        recorder->setIsChangingFs(false);
        recorder->setUndoWorking(false);
        recorder->setRedoWorking(false);
        return;
    default:
        if (kind >= kMiniMessageFirst)
            recorder->setMiniMessageNum(kind);
        else
            qDebug().noquote() << QString::asprintf("No Progress Info %d", value);
        return;
    }
}
} // namespace

bool WvDataManager::setDataRecorderCard(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    Recorder* recorder = m_multiTrackRecorder;
    const quint16 did = exdid.did;

    for (const IntRow& row : kIntRows) {
        if (row.did == did) {
            if (recorder)
                (recorder->*row.setter)(value);
            return true;
        }
    }
    for (const BoolRow& row : kBoolRows) {
        if (row.did == did) {
            if (recorder)
                (recorder->*row.setter)(asBool(value));
            return true;
        }
    }

    switch (did) {
    case WvDid::KDID_XRWTStop:
        if (recorder && recorder->transportStatus() == kStoppedAfterRecording)
            recorder->setMarkPos({});
        return true;
    case WvDid::KDID_XRWTPlay:
    case WvDid::KDID_XRWTRec:
        return true;
    case WvDid::KDID_XRWTRepeatClear:
        if (!recorder)
            return true;
        if (value == 0)
            recorder->clearInOutPoints();
        else if (value == 1)
            recorder->clearInPoint();
        else if (value == 2)
            recorder->clearOutPoint();
        else
            qDebug() << "=== UNKNOWN VALUE ===" << value;
        return true;
    case WvDid::KDID_XRWTMarkList: {
        if (!recorder || !data)
            return true;
        // More marks than the record holds keep those inside it.
        const int marks = qMin(int(qFromBigEndian<quint16>(data)), kMaxMarks);
        QList<int> positions;
        positions.reserve(marks * kBytesPerMark);
        for (int i = 0; i < marks * kBytesPerMark; ++i)
            positions.append(data[2 + i]);
        recorder->setMarkPos({});
        recorder->setMarkPos(positions);
        return true;
    }
    case WvDid::KDID_XRWTCounterData:
        if (!recorder || !data)
            return true;
        if (recorder->transportStatus() == kCounterSkipFirst || recorder->transportStatus() == kCounterSkipLast) {
            qDebug() << "Skipping now. Counter date is incorrect!";
            return true;
        }
        recorder->setRemainRecTime(timeAt(data, 16));
        recorder->setProjectTimeLeft(timeAt(data, 12));
        recorder->setTimeLeft(timeAt(data, 8));
        recorder->setProjectElapsedTime(timeAt(data, 4));
        recorder->setElapsedTime(timeAt(data, 0));
        return true;
    case WvDid::KDID_XRWTCardInfo:
        if (!recorder || !data)
            return true;
        recorder->setMediaType(data[0] != 0);
        recorder->setMediaCapacity(qFromLittleEndian<quint64>(data + 1));
        recorder->setMediaFree(qFromLittleEndian<quint64>(data + 9));
        return true;
    case WvDid::KDID_XRWTProjectList:
        if (!recorder || !data)
            return true;
        Q_EMIT recorder->notifyProjectListClear();
        parseProjectList(QByteArray(reinterpret_cast<const char*>(data), kListRecordBytes));
        return true;
    case WvDid::KDID_XRWTTakeList:
        if (!recorder || !data)
            return true;
        Q_EMIT recorder->notifyTakeListClear();
        parseTakeList(QByteArray(reinterpret_cast<const char*>(data), kListRecordBytes));
        return true;
    case WvDid::KDID_XRWTGetProjectName:
        if (recorder && data) {
            const QString name = nameOf(data);
            recorder->setProjectName(name);
            recorder->setBrowsingProject(name);
        }
        return true;
    case WvDid::KDID_XRWTGetTakeName:
        if (recorder && data)
            recorder->setTakeName(nameOf(data));
        return true;
    case WvDid::KDID_XRWTRecordingMode:
        if (recorder) {
            recorder->setMtrMode(value != 2);
            recorder->setVirtualRouting(value == 1);
        }
        return true;
    case WvDid::KDID_XRWTSelectedRouting:
        if (recorder)
            recorder->setSelectedRouting(value == 0   ? QStringLiteral("DirectOut")
                                         : value == 1 ? QStringLiteral("SEND/RETURN")
                                                      : QStringLiteral("myself"));
        return true;
    case WvDid::KDID_XRWTBusyStatus:
        if (recorder)
            recorder->setIsBusy(asBool(value));
        // Asked whether or not the card was busy before.
        if (value == 0)
            requestRecorderCardState();
        return true;
    case WvDid::KDID_XRWTSampleRate:
        if (recorder) {
            // 16 tracks at the higher rate, 32 otherwise.
            const int channels = value != 0 ? 16 : 32;
            recorder->setChMode(channels);
            recorder->setMeterMode(channels);
        }
        return true;
    case WvDid::KDID_XRWTBitLength:
        if (recorder)
            recorder->setBitLength(value != 0 ? 32 : 24);
        return true;
    case WvDid::KDID_XRWTWordStrings:
        if (recorder && data)
            recorder->setEditedFileName(utf8Text(data, kWordStringBytes));
        return true;
    case WvDid::KDID_XRWTFormat:
        if (!recorder)
            return true;
        recorder->setMarkPos({});
        recorder->clearInOutPoints();
        if (value == 0 && recorder->formatProgress() != 0)
            recorder->setFormatProgress(0);
        recorder->setFlagEraseFormat(asBool(value));
        return true;
    case WvDid::KDID_XRWTTransportStatus:
        if (!recorder)
            return true;
        recorder->setTransportStatus(value);
        if (value == Recorder::kNoMedia) {
            recorder->setTakeName(kNoMedia);
            recorder->setProjectName(kNoMedia);
        }
        return true;
    case WvDid::KDID_XRWTVersion:
        if (m_firmwareVersions && data)
            m_firmwareVersions->setVersionData(exdid, reinterpret_cast<const char*>(data));
        return true;
    case WvDid::KDID_XRWTErrorCode: {
        if (!recorder || !data)
            return true;
        const int code = qFromLittleEndian<qint32>(data + 1);
        if (data[0] == 1) {
            qDebug() << "Error Popup" << code;
            recorder->setErrorPopup(code);
        } else {
            qDebug() << "Caution Popup" << code;
            recorder->setCautionPopup(code);
        }
        return true;
    }
    case WvDid::KDID_XRWTRecReadyInputMoni:
        if (recorder) {
            recorder->setRecReady(exdid.index, (value & 0x0001) != 0);
            recorder->setInputMoni(exdid.index, (value & 0x0100) != 0);
        }
        return true;
    case WvDid::KDID_XRWTProgressStartStop:
        if (recorder)
            applyProgress(recorder, value);
        return true;
    case WvDid::KDID_XRWTDisplayInfo:
        if (recorder)
            recorder->setUndoRedoStatus((value >> 8) & 0xFF);
        return true;
    case WvDid::KDID_XRWTMeterChange:
        if (recorder)
            recorder->setMeterMode(value != 0 ? 16 : 32);
        return true;
    default:
        // The card's own commands and requests coming back, and the gaps of the range.
        return false;
    }
}
