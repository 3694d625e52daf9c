#include "kvmultitrackrecorder.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "viewmodels/setup/kvfirmwareversions.h"

namespace {
constexpr int kPointFields = 8;
constexpr int kPointXFields = 2;
constexpr int kSeekFirstStatus = 16;
constexpr int kSeekLastStatus = 18;
constexpr int kErrorNoCard = 21;
constexpr int kCautionNoCard = 5;
// A format progress above 100 ends a running format display.
constexpr int kFormatEnded = 201;
// Recorder functions (first parameter of a recorder key) with a lit state.
constexpr int kInOutFunction = 14;
constexpr int kSetIn = 0;
constexpr int kSetOut = 1;
constexpr int kRehearsalFunction = 16;

using Notice = void (KvMultiTrackRecorder::*)();
struct NoticeRow
{
    int code;
    Notice signal;
};
// The no-card codes are not here: they also end a running format display.
const NoticeRow kErrors[] = {
    {1, &KvMultiTrackRecorder::error_notContinued},
    {2, &KvMultiTrackRecorder::error_fileNotFound},
    {3, &KvMultiTrackRecorder::error_fileError},
    {4, &KvMultiTrackRecorder::error_writeTimeOut},
    {5, &KvMultiTrackRecorder::error_bufferOverFlow},
    {6, &KvMultiTrackRecorder::error_cardPerformanceLow},
    {7, &KvMultiTrackRecorder::error_wavFormat},
    {10, &KvMultiTrackRecorder::error_writeNumFull},
    {11, &KvMultiTrackRecorder::error_writeFail},
    {14, &KvMultiTrackRecorder::error_memoryFull},
    {15, &KvMultiTrackRecorder::error_fileFull},
    {16, &KvMultiTrackRecorder::error_maxFileSize},
    {17, &KvMultiTrackRecorder::error_playerError},
    {18, &KvMultiTrackRecorder::error_fileName},
    {19, &KvMultiTrackRecorder::error_dupFileName},
    {20, &KvMultiTrackRecorder::error_eraseCurrentSong},
    {22, &KvMultiTrackRecorder::error_protectedCard},
    {64, &KvMultiTrackRecorder::error_cardError},
    {65, &KvMultiTrackRecorder::error_shut},
    {66, &KvMultiTrackRecorder::error_readBusy},
    {67, &KvMultiTrackRecorder::error_writeBusy},
    {68, &KvMultiTrackRecorder::error_sysRom},
    {69, &KvMultiTrackRecorder::error_fatalError},
    {80, &KvMultiTrackRecorder::error_sysIniErrCard},
    {81, &KvMultiTrackRecorder::error_sysIniErrCardProtect},
    {82, &KvMultiTrackRecorder::error_sysIniErrFormat},
    {83, &KvMultiTrackRecorder::error_sysIniErrFat},
    {84, &KvMultiTrackRecorder::error_sysIniErrNoCard},
    {85, &KvMultiTrackRecorder::error_sysIniErrNoMusic},
    {86, &KvMultiTrackRecorder::error_sysIniErrNoSysFile},
    {87, &KvMultiTrackRecorder::error_sysIniErrSysFile},
    {88, &KvMultiTrackRecorder::error_sysIniErrSysRom},
    {89, &KvMultiTrackRecorder::error_sysIniErrFatal},
    {90, &KvMultiTrackRecorder::error_sysIniErrNoSong},
    {91, &KvMultiTrackRecorder::error_sysIniErrSongOpen},
    {92, &KvMultiTrackRecorder::error_sysIniErrMtrFileSys},
};
const NoticeRow kCautions[] = {
    {0, &KvMultiTrackRecorder::caution_inOutTooShort},
    {1, &KvMultiTrackRecorder::caution_noInOutpoint},
    {3, &KvMultiTrackRecorder::caution_noSoundFile},
    {4, &KvMultiTrackRecorder::caution_noPlaybackFile},
    {6, &KvMultiTrackRecorder::caution_protectedCard},
    {8, &KvMultiTrackRecorder::caution_readOnly},
    {10, &KvMultiTrackRecorder::caution_nowAutoRec},
    {12, &KvMultiTrackRecorder::caution_noRecFunction},
    {16, &KvMultiTrackRecorder::caution_noAutoRecOff},
    {17, &KvMultiTrackRecorder::caution_noMarkFull},
    {19, &KvMultiTrackRecorder::caution_notEnoughRemain},
    {23, &KvMultiTrackRecorder::caution_canNotStreaming},
    {24, &KvMultiTrackRecorder::caution_notEmpty},
    {26, &KvMultiTrackRecorder::caution_markReadOnly},
    {27, &KvMultiTrackRecorder::caution_markPosition},
    {29, &KvMultiTrackRecorder::caution_duplicateFileName},
    {30, &KvMultiTrackRecorder::caution_canNotExcute},
    {33, &KvMultiTrackRecorder::caution_takeNameShort},
};

template <size_t N>
Notice noticeOf(const NoticeRow (&rows)[N], int code)
{
    for (const NoticeRow& row : rows) {
        if (row.code == code)
            return row.signal;
    }
    return nullptr;
}

bool anyNonZero(const QList<int>& time)
{
    for (int field : time) {
        if (field != 0)
            return true;
    }
    return false;
}
} // namespace

KvMultiTrackRecorder::KvMultiTrackRecorder(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
    if (const KvFirmwareVersions* versions = m_manager ? m_manager->firmwareVersionsObject() : nullptr)
        connect(versions, &KvFirmwareVersions::versionStringXrWtMainChanged, this,
                &KvMultiTrackRecorder::updateUserKeyLed);
    for (const auto signal : {&KvMultiTrackRecorder::mtrModeChanged, &KvMultiTrackRecorder::transportStatusChanged,
                              &KvMultiTrackRecorder::isNoMediaChanged, &KvMultiTrackRecorder::isNoTakeChanged,
                              &KvMultiTrackRecorder::soundCheckChanged, &KvMultiTrackRecorder::autoPunchChanged})
        connect(this, signal, this, &KvMultiTrackRecorder::updateUserKeyLed);
}

KvMultiTrackRecorder::~KvMultiTrackRecorder() = default;

#define KV_MTR_SETTER(setter, T, member, signal) \
    void KvMultiTrackRecorder::setter(T value)   \
    {                                            \
        if (member == value)                     \
            return;                              \
        member = value;                          \
        Q_EMIT signal();                         \
    }
KV_MTR_SETTER(setMtrMode, bool, m_mtrMode, mtrModeChanged)
KV_MTR_SETTER(setVirtualRouting, bool, m_virtualRouting, virtualRoutingChanged)
KV_MTR_SETTER(setUndoRedoStatus, int, m_undoRedoStatus, undoRedoStatusChanged)
KV_MTR_SETTER(setEditedFileName, const QString&, m_editedFileName, editedFileNameChanged)
KV_MTR_SETTER(setSoundCheck, bool, m_soundCheck, soundCheckChanged)
KV_MTR_SETTER(setRepeatMode, int, m_repeatMode, repeatModeChanged)
KV_MTR_SETTER(setFormatProgress, int, m_formatProgress, formatProgressChanged)
KV_MTR_SETTER(setStartLevel, int, m_startLevel, startLevelChanged)
KV_MTR_SETTER(setEndLevel, int, m_endLevel, endLevelChanged)
KV_MTR_SETTER(setEndTime, int, m_endTime, endTimeChanged)
KV_MTR_SETTER(setPreRollTime, int, m_preRollTime, preRollTimeChanged)
KV_MTR_SETTER(setPostRollTime, int, m_postRollTime, postRollTimeChanged)
KV_MTR_SETTER(setChMode, int, m_chMode, chModeChanged)
KV_MTR_SETTER(setMeterMode, int, m_meterMode, meterModeChanged)
KV_MTR_SETTER(setBitLength, int, m_bitLength, bitLengthChanged)
KV_MTR_SETTER(setMiniMessageNum, int, m_miniMessageNum, miniMessageNumChanged)
KV_MTR_SETTER(setIsChAssignFirst, bool, m_isChAssignFirst, isChAssignFirstChanged)
KV_MTR_SETTER(setFileName, bool, m_fileName, fileNameChanged)
KV_MTR_SETTER(setMediaType, bool, m_mediaType, mediaTypeChanged)
KV_MTR_SETTER(setAutoPunch, bool, m_autoPunch, autoPunchChanged)
KV_MTR_SETTER(setAutoRec, bool, m_autoRec, autoRecChanged)
KV_MTR_SETTER(setAutoRecEndMode, bool, m_autoRecEndMode, autoRecEndModeChanged)
KV_MTR_SETTER(setPreRec, bool, m_preRec, preRecChanged)
KV_MTR_SETTER(setIsBusy, bool, m_isBusy, isBusyChanged)
KV_MTR_SETTER(setIsWorking, bool, m_isWorking, isWorkingChanged)
KV_MTR_SETTER(setIsChangingFs, bool, m_isChangingFs, isChangingFsChanged)
KV_MTR_SETTER(setUndoWorking, bool, m_undoWorking, undoWorkingChanged)
KV_MTR_SETTER(setRedoWorking, bool, m_redoWorking, redoWorkingChanged)
KV_MTR_SETTER(setFlagEraseFormat, bool, m_flagEraseFormat, flagEraseFormatChanged)
KV_MTR_SETTER(setMediaCapacity, quint64, m_mediaCapacity, mediaCapacityChanged)
KV_MTR_SETTER(setMediaFree, quint64, m_mediaFree, mediaFreeChanged)
KV_MTR_SETTER(setSelectedRouting, const QString&, m_selectedRouting, selectedRoutingChanged)
KV_MTR_SETTER(setBrowsingProject, const QString&, m_browsingProject, browsingProjectChanged)
KV_MTR_SETTER(setProjectElapsedTime, const QList<int>&, m_projectElapsedTime, projectElapsedTimeChanged)
KV_MTR_SETTER(setProjectTimeLeft, const QList<int>&, m_projectTimeLeft, projectTimeLeftChanged)
KV_MTR_SETTER(setRemainRecTime, const QList<int>&, m_remainRecTime, remainRecTimeChanged)
#undef KV_MTR_SETTER

void KvMultiTrackRecorder::setProjectName(const QString& name)
{
    if (m_projectName == name)
        return;
    m_projectName = name;
    Q_EMIT projectNameChanged();
    updateNoMedia();
}

void KvMultiTrackRecorder::updateNoMedia()
{
    auto mediaText = [](const QString& text) {
        return text == QLatin1String("- NO MEDIA -") || text == QLatin1String("- SD CARD ERROR -");
    };
    const bool noMedia = mediaText(m_takeName) && mediaText(m_projectName);
    if (m_isNoMedia == noMedia)
        return;
    m_isNoMedia = noMedia;
    Q_EMIT isNoMediaChanged();
}

void KvMultiTrackRecorder::setTakeName(const QString& name)
{
    if (m_takeName != name) {
        m_takeName = name;
        Q_EMIT takeNameChanged();
    }
    updateNoMedia();
    const bool noTake = name == QLatin1String("- NO TAKE -")
                        || name == QLatin1String("- SD CARD ERROR -");
    if (m_isNoTake != noTake) {
        m_isNoTake = noTake;
        Q_EMIT isNoTakeChanged();
    }
}

void KvMultiTrackRecorder::setTakeList(const QList<ListEntry>& entries, bool replace)
{
    if (replace)
        m_takeList = entries;
    else
        m_takeList.append(entries);
    for (const ListEntry& e : std::as_const(m_takeList))
        Q_EMIT browseTakeChanged(e.id, e.num, e.name, e.time, e.protect);
}

void KvMultiTrackRecorder::setProjectList(const QList<ListEntry>& entries, bool replace)
{
    if (replace)
        m_projectList = entries;
    else
        m_projectList.append(entries);
    for (const ListEntry& e : std::as_const(m_projectList))
        Q_EMIT browseProjectChanged(e.id, e.num, e.name, e.time, e.protect);
}

void KvMultiTrackRecorder::setInPoint(const QList<int>& value)
{
    if (m_inPoint == value)
        return;
    m_inPoint = value;
    Q_EMIT inPointChanged();
    writeKeyLeds({kInOutFunction, kSetIn}, value.value(0, -1) != -1, isInOutKeyInactive());
}

void KvMultiTrackRecorder::setOutPoint(const QList<int>& value)
{
    if (m_outPoint == value)
        return;
    m_outPoint = value;
    Q_EMIT outPointChanged();
    writeKeyLeds({kInOutFunction, kSetOut}, value.value(0, -1) != -1, isInOutKeyInactive());
}

// The stored state follows the value even when the key is shown inactive.
void KvMultiTrackRecorder::setRhslOnOff(bool on)
{
    if (m_rhslOnOff != on) {
        m_rhslOnOff = on;
        Q_EMIT rhslOnOffChanged();
    }
    writeKeyLeds({kRehearsalFunction}, on, isRehearsalKeyInactive());
}

void KvMultiTrackRecorder::setInPoint_X(const QList<int>& value)
{
    if (m_inPoint_X == value)
        return;
    m_inPoint_X = value;
    Q_EMIT inPoint_XChanged();
}

void KvMultiTrackRecorder::setOutPoint_X(const QList<int>& value)
{
    if (m_outPoint_X == value)
        return;
    m_outPoint_X = value;
    Q_EMIT outPoint_XChanged();
}

void KvMultiTrackRecorder::setTransportStatus(int status)
{
    if (m_transportStatus == status)
        return;
    m_transportStatus = status;
    Q_EMIT transportStatusChanged();
    updateEncoderSeekEnabled();
}

void KvMultiTrackRecorder::setElapsedTime(const QList<int>& value)
{
    if (m_elapsedTime == value)
        return;
    m_elapsedTime = value;
    Q_EMIT elapsedTimeChanged();
    updateEncoderSeekEnabled();
}

void KvMultiTrackRecorder::setTimeLeft(const QList<int>& value)
{
    if (m_timeLeft == value)
        return;
    m_timeLeft = value;
    Q_EMIT timeLeftChanged();
    updateEncoderSeekEnabled();
}

void KvMultiTrackRecorder::updateEncoderSeekEnabled()
{
    const bool anyTime = anyNonZero(m_elapsedTime) || anyNonZero(m_projectElapsedTime) || anyNonZero(m_timeLeft)
                         || anyNonZero(m_projectTimeLeft);
    const bool enabled = anyTime && m_transportStatus >= kSeekFirstStatus && m_transportStatus <= kSeekLastStatus;
    if (m_isEncoderSeekEnabled == enabled)
        return;
    m_isEncoderSeekEnabled = enabled;
    Q_EMIT isEncoderSeekEnabledChanged();
}

void KvMultiTrackRecorder::setMarkPos(const QList<int>& value)
{
    if (m_markPos != value) {
        m_markPos = value;
        Q_EMIT markPosChanged();
    }
    Q_EMIT redrawIOpoints();
}

void KvMultiTrackRecorder::setRecReady(int track, bool on)
{
    if (track < 0 || track >= m_recReady.size()) {
        qDebug() << "void KvMultiTrackRecorder::setRecReady(int, bool)" << "recReady invalid" << track;
        return;
    }
    if (m_recReady.at(track) == on)
        return;
    m_recReady[track] = on;
    Q_EMIT recReadyChanged();
}

void KvMultiTrackRecorder::setInputMoni(int track, bool on)
{
    if (track < 0 || track >= m_inputMoni.size()) {
        qDebug() << "void KvMultiTrackRecorder::setInputMoni(int, bool)" << "m_inputMoni invalid" << track;
        return;
    }
    if (m_inputMoni.at(track) == on)
        return;
    m_inputMoni[track] = on;
    Q_EMIT inputMoniChanged();
}

void KvMultiTrackRecorder::clearInPoint()
{
    setInPoint(QList<int>(kPointFields, -1));
    setInPoint_X(QList<int>(kPointXFields, -1));
}

void KvMultiTrackRecorder::clearOutPoint()
{
    setOutPoint(QList<int>(kPointFields, -1));
    setOutPoint_X(QList<int>(kPointXFields, -1));
}

void KvMultiTrackRecorder::clearInOutPoints()
{
    clearInPoint();
    clearOutPoint();
    qDebug() << "IN-OUT Clear Command";
    if (m_manager)
        m_manager->sendUInt8(quint32(WvDid::KDID_XRWTClearInOut) << 16, 0);
}

void KvMultiTrackRecorder::setErrorPopup(int code)
{
    m_errorPopup = code;
    if (code == kErrorNoCard) {
        setFormatProgress(kFormatEnded);
        Q_EMIT formatProgressChanged();
        Q_EMIT error_noCard();
        return;
    }
    if (const Notice notice = noticeOf(kErrors, code))
        Q_EMIT(this->*notice)();
    else
        Q_EMIT error_unknown(code);
}

void KvMultiTrackRecorder::setCautionPopup(int code)
{
    m_cautionPopup = code;
    if (code == kCautionNoCard) {
        setFormatProgress(kFormatEnded);
        Q_EMIT formatProgressChanged();
        Q_EMIT caution_noCard();
        return;
    }
    if (const Notice notice = noticeOf(kCautions, code))
        Q_EMIT(this->*notice)();
    else
        Q_EMIT caution_unknown(code);
}
