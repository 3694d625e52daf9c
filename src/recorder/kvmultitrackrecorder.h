#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QDateTime;

class WvDataManager;

// The multitrack recorder card: transport state, takes and projects.
class KvMultiTrackRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool mtrMode READ mtrMode WRITE setMtrMode NOTIFY mtrModeChanged)
    Q_PROPERTY(bool virtualRouting READ virtualRouting WRITE setVirtualRouting NOTIFY virtualRoutingChanged)
    Q_PROPERTY(int undoRedoStatus READ undoRedoStatus WRITE setUndoRedoStatus NOTIFY undoRedoStatusChanged)
    Q_PROPERTY(QString takeName READ takeName WRITE setTakeName NOTIFY takeNameChanged)
    Q_PROPERTY(bool isNoTake READ isNoTake NOTIFY isNoTakeChanged)
    Q_PROPERTY(bool isNoMedia READ isNoMedia NOTIFY isNoMediaChanged)
    Q_PROPERTY(int validSlot READ validSlot WRITE setValidSlot NOTIFY validSlotChanged)
    Q_PROPERTY(QString projectName READ projectName WRITE setProjectName NOTIFY projectNameChanged)
    Q_PROPERTY(QString editedFileName READ editedFileName WRITE setEditedFileName NOTIFY editedFileNameChanged)
    Q_PROPERTY(bool soundCheck READ soundCheck WRITE setSoundCheck NOTIFY soundCheckChanged)
    Q_PROPERTY(QList<int> inPoint READ inPoint WRITE setInPoint NOTIFY inPointChanged)
    Q_PROPERTY(QList<int> outPoint READ outPoint WRITE setOutPoint NOTIFY outPointChanged)
    Q_PROPERTY(QList<int> inPoint_X READ inPoint_X WRITE setInPoint_X NOTIFY inPoint_XChanged)
    Q_PROPERTY(QList<int> outPoint_X READ outPoint_X WRITE setOutPoint_X NOTIFY outPoint_XChanged)
    Q_PROPERTY(int transportStatus READ transportStatus WRITE setTransportStatus NOTIFY transportStatusChanged)
    Q_PROPERTY(int repeatMode READ repeatMode WRITE setRepeatMode NOTIFY repeatModeChanged)
    Q_PROPERTY(int formatProgress READ formatProgress WRITE setFormatProgress NOTIFY formatProgressChanged)
    Q_PROPERTY(int startLevel READ startLevel WRITE setStartLevel NOTIFY startLevelChanged)
    Q_PROPERTY(int endLevel READ endLevel WRITE setEndLevel NOTIFY endLevelChanged)
    Q_PROPERTY(int endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(int preRollTime READ preRollTime WRITE setPreRollTime NOTIFY preRollTimeChanged)
    Q_PROPERTY(int postRollTime READ postRollTime WRITE setPostRollTime NOTIFY postRollTimeChanged)
    Q_PROPERTY(int chMode READ chMode WRITE setChMode NOTIFY chModeChanged)
    Q_PROPERTY(int meterMode READ meterMode WRITE setMeterMode NOTIFY meterModeChanged)
    Q_PROPERTY(int bitLength READ bitLength WRITE setBitLength NOTIFY bitLengthChanged)
    Q_PROPERTY(int miniMessageNum READ miniMessageNum WRITE setMiniMessageNum NOTIFY miniMessageNumChanged)
    Q_PROPERTY(bool isChAssignFirst READ isChAssignFirst WRITE setIsChAssignFirst NOTIFY isChAssignFirstChanged)
    Q_PROPERTY(bool fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(bool mediaType READ mediaType WRITE setMediaType NOTIFY mediaTypeChanged)
    Q_PROPERTY(bool autoPunch READ autoPunch WRITE setAutoPunch NOTIFY autoPunchChanged)
    Q_PROPERTY(bool autoRec READ autoRec WRITE setAutoRec NOTIFY autoRecChanged)
    Q_PROPERTY(bool autoRecEndMode READ autoRecEndMode WRITE setAutoRecEndMode NOTIFY autoRecEndModeChanged)
    Q_PROPERTY(bool preRec READ preRec WRITE setPreRec NOTIFY preRecChanged)
    Q_PROPERTY(bool isBusy READ isBusy WRITE setIsBusy NOTIFY isBusyChanged)
    Q_PROPERTY(bool isWorking READ isWorking WRITE setIsWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(bool isChangingFs READ isChangingFs WRITE setIsChangingFs NOTIFY isChangingFsChanged)
    Q_PROPERTY(bool undoWorking READ undoWorking WRITE setUndoWorking NOTIFY undoWorkingChanged)
    Q_PROPERTY(bool redoWorking READ redoWorking WRITE setRedoWorking NOTIFY redoWorkingChanged)
    Q_PROPERTY(bool flagEraseFormat READ flagEraseFormat WRITE setFlagEraseFormat NOTIFY flagEraseFormatChanged)
    Q_PROPERTY(quint64 mediaCapacity READ mediaCapacity WRITE setMediaCapacity NOTIFY mediaCapacityChanged)
    Q_PROPERTY(quint64 mediaFree READ mediaFree WRITE setMediaFree NOTIFY mediaFreeChanged)
    Q_PROPERTY(QString selectedRouting READ selectedRouting WRITE setSelectedRouting NOTIFY selectedRoutingChanged)
    Q_PROPERTY(QString browsingProject READ browsingProject WRITE setBrowsingProject NOTIFY browsingProjectChanged)
    Q_PROPERTY(QList<int> elapsedTime READ elapsedTime WRITE setElapsedTime NOTIFY elapsedTimeChanged)
    Q_PROPERTY(QList<int> projectElapsedTime READ projectElapsedTime WRITE setProjectElapsedTime NOTIFY projectElapsedTimeChanged)
    Q_PROPERTY(QList<int> timeLeft READ timeLeft WRITE setTimeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(QList<int> projectTimeLeft READ projectTimeLeft WRITE setProjectTimeLeft NOTIFY projectTimeLeftChanged)
    Q_PROPERTY(QList<int> remainRecTime READ remainRecTime WRITE setRemainRecTime NOTIFY remainRecTimeChanged)
    Q_PROPERTY(QList<int> markPos READ markPos WRITE setMarkPos NOTIFY markPosChanged)
    Q_PROPERTY(QList<bool> recReady READ recReady NOTIFY recReadyChanged)
    Q_PROPERTY(QList<bool> inputMoni READ inputMoni NOTIFY inputMoniChanged)
    Q_PROPERTY(bool rhslOnOff READ rhslOnOff WRITE setRhslOnOff NOTIFY rhslOnOffChanged)
    Q_PROPERTY(bool isEncoderSeekEnabled READ isEncoderSeekEnabled NOTIFY isEncoderSeekEnabledChanged)
    Q_PROPERTY(int errorPopup READ errorPopup WRITE setErrorPopup NOTIFY errorPopupChanged)
    Q_PROPERTY(int cautionPopup READ cautionPopup WRITE setCautionPopup NOTIFY cautionPopupChanged)
public:
    // One take or project of the browse lists.
    struct ListEntry {
        int id = 0;
        int num = 0;
        QString name;
        QString time;
        bool protect = false;
    };

    explicit KvMultiTrackRecorder(WvDataManager* manager, QObject* parent = nullptr);
    ~KvMultiTrackRecorder() override;

    bool mtrMode() const { return m_mtrMode; }
    void setMtrMode(bool on);
    bool virtualRouting() const { return m_virtualRouting; }
    void setVirtualRouting(bool on);
    int undoRedoStatus() const { return m_undoRedoStatus; }
    void setUndoRedoStatus(int status);
    QString takeName() const { return m_takeName; }
    // Also sets isNoTake for "- NO TAKE -" and "- SD CARD ERROR -".
    void setTakeName(const QString& name);
    bool isNoTake() const { return m_isNoTake; }
    QString projectName() const { return m_projectName; }
    void setProjectName(const QString& name);
    QString editedFileName() const { return m_editedFileName; }
    void setEditedFileName(const QString& name);
    bool soundCheck() const { return m_soundCheck; }
    void setSoundCheck(bool on);

    // Replaces the list (replace) or appends to it, then announces every entry
    // of the whole list.
    void setTakeList(const QList<ListEntry>& entries, bool replace);
    void setProjectList(const QList<ListEntry>& entries, bool replace);
    const QList<ListEntry>& takeList() const { return m_takeList; }
    const QList<ListEntry>& projectList() const { return m_projectList; }


    static constexpr int kTracks = 32;
    // transportStatus while the card has no media.
    static constexpr int kNoMedia = 0;

    int transportStatus() const { return m_transportStatus; }
    // A new status is stored and signalled and re-evaluates the encoder seek.
    void setTransportStatus(int status);
    int repeatMode() const { return m_repeatMode; }
    void setRepeatMode(int value);
    int formatProgress() const { return m_formatProgress; }
    void setFormatProgress(int value);
    int startLevel() const { return m_startLevel; }
    void setStartLevel(int value);
    int endLevel() const { return m_endLevel; }
    void setEndLevel(int value);
    int endTime() const { return m_endTime; }
    void setEndTime(int value);
    int preRollTime() const { return m_preRollTime; }
    void setPreRollTime(int value);
    int postRollTime() const { return m_postRollTime; }
    void setPostRollTime(int value);
    int chMode() const { return m_chMode; }
    void setChMode(int value);
    int meterMode() const { return m_meterMode; }
    void setMeterMode(int value);
    int bitLength() const { return m_bitLength; }
    void setBitLength(int value);
    int miniMessageNum() const { return m_miniMessageNum; }
    void setMiniMessageNum(int value);
    bool isChAssignFirst() const { return m_isChAssignFirst; }
    void setIsChAssignFirst(bool value);
    bool fileName() const { return m_fileName; }
    void setFileName(bool value);
    bool mediaType() const { return m_mediaType; }
    void setMediaType(bool value);
    bool autoPunch() const { return m_autoPunch; }
    void setAutoPunch(bool value);
    bool autoRec() const { return m_autoRec; }
    void setAutoRec(bool value);
    bool autoRecEndMode() const { return m_autoRecEndMode; }
    void setAutoRecEndMode(bool value);
    bool preRec() const { return m_preRec; }
    void setPreRec(bool value);
    bool isBusy() const { return m_isBusy; }
    void setIsBusy(bool value);
    bool isWorking() const { return m_isWorking; }
    void setIsWorking(bool value);
    bool isChangingFs() const { return m_isChangingFs; }
    void setIsChangingFs(bool value);
    bool undoWorking() const { return m_undoWorking; }
    void setUndoWorking(bool value);
    bool redoWorking() const { return m_redoWorking; }
    void setRedoWorking(bool value);
    bool flagEraseFormat() const { return m_flagEraseFormat; }
    void setFlagEraseFormat(bool value);
    quint64 mediaCapacity() const { return m_mediaCapacity; }
    void setMediaCapacity(quint64 value);
    quint64 mediaFree() const { return m_mediaFree; }
    void setMediaFree(quint64 value);
    QString selectedRouting() const { return m_selectedRouting; }
    void setSelectedRouting(const QString& value);
    QString browsingProject() const { return m_browsingProject; }
    void setBrowsingProject(const QString& value);
    // Times as four numbers; the time-left setter also re-evaluates the encoder seek.
    QList<int> elapsedTime() const { return m_elapsedTime; }
    void setElapsedTime(const QList<int>& value);
    QList<int> projectElapsedTime() const { return m_projectElapsedTime; }
    void setProjectElapsedTime(const QList<int>& value);
    QList<int> timeLeft() const { return m_timeLeft; }
    void setTimeLeft(const QList<int>& value);
    QList<int> projectTimeLeft() const { return m_projectTimeLeft; }
    void setProjectTimeLeft(const QList<int>& value);
    QList<int> remainRecTime() const { return m_remainRecTime; }
    void setRemainRecTime(const QList<int>& value);
    QList<int> markPos() const { return m_markPos; }
    // Signals markPosChanged on a change and redrawIOpoints always.
    void setMarkPos(const QList<int>& value);
    QList<bool> recReady() const { return m_recReady; }
    QList<bool> inputMoni() const { return m_inputMoni; }
    // Track 0-31; another track is logged and changes nothing.
    void setRecReady(int track, bool on);
    void setInputMoni(int track, bool on);
    bool rhslOnOff() const { return m_rhslOnOff; }
    void setRhslOnOff(bool on);
    bool isEncoderSeekEnabled() const { return m_isEncoderSeekEnabled; }
    // Seek is possible while a time field is non-zero and the transport is stopped, playing or paused.
    void updateEncoderSeekEnabled();

    // IN and OUT back to "none"; clearing both also tells the console.
    void clearInOutPoints();
    void clearInPoint();
    void clearOutPoint();

    // The card's error and caution notices: the code is stored (no change signal)
    // and reported through a signal; the no-card codes also end a format display.
    int errorPopup() const { return m_errorPopup; }
    void setErrorPopup(int code);
    int cautionPopup() const { return m_cautionPopup; }
    void setCautionPopup(int code);

    QList<int> inPoint() const { return m_inPoint; }
    void setInPoint(const QList<int>& value);
    QList<int> outPoint() const { return m_outPoint; }
    void setOutPoint(const QList<int>& value);
    QList<int> inPoint_X() const { return m_inPoint_X; }
    void setInPoint_X(const QList<int>& value);
    QList<int> outPoint_X() const { return m_outPoint_X; }
    void setOutPoint_X(const QList<int>& value);

Q_SIGNALS:
    void transportStatusChanged();
    void repeatModeChanged();
    void formatProgressChanged();
    void startLevelChanged();
    void endLevelChanged();
    void endTimeChanged();
    void preRollTimeChanged();
    void postRollTimeChanged();
    void chModeChanged();
    void meterModeChanged();
    void bitLengthChanged();
    void miniMessageNumChanged();
    void isChAssignFirstChanged();
    void fileNameChanged();
    void mediaTypeChanged();
    void autoPunchChanged();
    void autoRecChanged();
    void autoRecEndModeChanged();
    void preRecChanged();
    void isBusyChanged();
    void isWorkingChanged();
    void isChangingFsChanged();
    void undoWorkingChanged();
    void redoWorkingChanged();
    void flagEraseFormatChanged();
    void mediaCapacityChanged();
    void mediaFreeChanged();
    void selectedRoutingChanged();
    void browsingProjectChanged();
    void elapsedTimeChanged();
    void projectElapsedTimeChanged();
    void timeLeftChanged();
    void projectTimeLeftChanged();
    void remainRecTimeChanged();
    void markPosChanged();
    void redrawIOpoints();
    void recReadyChanged();
    void inputMoniChanged();
    void rhslOnOffChanged();
    void isEncoderSeekEnabledChanged();
    void errorPopupChanged();
    void cautionPopupChanged();
    // The card's errors and cautions, one signal each.
    void error_notContinued();
    void error_fileNotFound();
    void error_fileError();
    void error_writeTimeOut();
    void error_bufferOverFlow();
    void error_cardPerformanceLow();
    void error_wavFormat();
    void error_writeNumFull();
    void error_writeFail();
    void error_memoryFull();
    void error_fileFull();
    void error_maxFileSize();
    void error_playerError();
    void error_fileName();
    void error_dupFileName();
    void error_eraseCurrentSong();
    void error_protectedCard();
    void error_cardError();
    void error_shut();
    void error_readBusy();
    void error_writeBusy();
    void error_sysRom();
    void error_fatalError();
    void error_sysIniErrCard();
    void error_sysIniErrCardProtect();
    void error_sysIniErrFormat();
    void error_sysIniErrFat();
    void error_sysIniErrNoCard();
    void error_sysIniErrNoMusic();
    void error_sysIniErrNoSysFile();
    void error_sysIniErrSysFile();
    void error_sysIniErrSysRom();
    void error_sysIniErrFatal();
    void error_sysIniErrNoSong();
    void error_sysIniErrSongOpen();
    void error_sysIniErrMtrFileSys();
    void caution_inOutTooShort();
    void caution_noInOutpoint();
    void caution_noSoundFile();
    void caution_noPlaybackFile();
    void caution_protectedCard();
    void caution_readOnly();
    void caution_nowAutoRec();
    void caution_noRecFunction();
    void caution_noAutoRecOff();
    void caution_noMarkFull();
    void caution_notEnoughRemain();
    void caution_canNotStreaming();
    void caution_notEmpty();
    void caution_markReadOnly();
    void caution_markPosition();
    void caution_duplicateFileName();
    void caution_canNotExcute();
    void caution_takeNameShort();
    void error_noCard();
    void error_unknown(int code);
    void caution_noCard();
    void caution_unknown(int code);
    void inPointChanged();
    void outPointChanged();
    void inPoint_XChanged();
    void outPoint_XChanged();
    void mtrModeChanged();
    void virtualRoutingChanged();
    void undoRedoStatusChanged();
    void takeNameChanged();
    void isNoTakeChanged();
    void projectNameChanged();
    void editedFileNameChanged();
    void soundCheckChanged();
    void notifyTakeListClear();
    void notifyProjectListClear();
    void browseTakeChanged(int id, int num, QString name, QString time, bool protect);
    void browseProjectChanged(int id, int num, QString name, QString time, bool protect);

private:
    WvDataManager* m_manager;
    bool m_mtrMode = false;
    bool m_virtualRouting = false;
    int m_undoRedoStatus = 0;
    QString m_takeName;
    bool m_isNoTake = false;
    QString m_projectName;
    QString m_editedFileName;
    bool m_soundCheck = false;
    QList<ListEntry> m_takeList;
    QList<ListEntry> m_projectList;
    int m_transportStatus = 0x10;
    int m_repeatMode = 0;
    int m_formatProgress = 0;
    int m_startLevel = 0;
    int m_endLevel = 0;
    int m_endTime = 0;
    int m_preRollTime = 0;
    int m_postRollTime = 0;
    int m_chMode = 0;
    int m_meterMode = 0;
    int m_bitLength = 0;
    int m_miniMessageNum = 0;
    bool m_isChAssignFirst = false;
    bool m_fileName = false;
    bool m_mediaType = false;
    bool m_autoPunch = false;
    bool m_autoRec = false;
    bool m_autoRecEndMode = false;
    bool m_preRec = false;
    bool m_isBusy = true;
    bool m_isWorking = false;
    bool m_isChangingFs = false;
    bool m_undoWorking = false;
    bool m_redoWorking = false;
    bool m_flagEraseFormat = false;
    quint64 m_mediaCapacity = 0;
    quint64 m_mediaFree = 0;
    QString m_selectedRouting;
    QString m_browsingProject;
    QList<int> m_elapsedTime = QList<int>(4, 0);
    QList<int> m_projectElapsedTime = QList<int>(4, 0);
    QList<int> m_timeLeft = QList<int>(4, 0);
    QList<int> m_projectTimeLeft = QList<int>(4, 0);
    QList<int> m_remainRecTime = QList<int>(4, 0);
    QList<int> m_markPos;
    QList<bool> m_recReady = QList<bool>(kTracks, false);
    QList<bool> m_inputMoni = QList<bool>(kTracks, false);
    bool m_rhslOnOff = false;
    bool m_isEncoderSeekEnabled = false;
    int m_errorPopup = 0;
    int m_cautionPopup = 0;
    QList<int> m_inPoint = {};
    QList<int> m_outPoint = {};
    QList<int> m_inPoint_X = {};
    QList<int> m_outPoint_X = {};

    // ==== members the data manager's system rows call ====
public:
    // The console's backup of the channel metering point: points 0-5 are set
    // and written back; others are only logged.
    void restoreMeteringPoint(int point);

    // ==== user-key LEDs and the card's enable list (kvmultitrackrecorder_userkeys.cpp) ====
public:
    // Each rule is true while the function cannot be used now.
    bool isRecKeyInactive() const;
    bool isPlayKeyInactive() const;
    bool isStopKeyInactive() const;
    bool isPunchKeyInactive() const;
    bool isSoundCheckKeyInactive() const;
    bool isInOutKeyInactive() const;
    bool isRehearsalKeyInactive() const;
public Q_SLOTS:
    // Writes the enable list and the LEDs of the recorder keys that show a state.
    void updateUserKeyLed();
private:
    // Key-handler state, then the wire value (6 while `inactive`), for every key
    // holding the recorder function `params`.
    void writeKeyLeds(const QList<int>& params, bool lit, bool inactive);

    // ==== commands of the user-defined controls (kvmultitrackrecorder_commands.cpp) ====
public:
    // Take and project name both report a missing or broken medium.
    bool isNoMedia() const { return m_isNoMedia; }
    // Slot 1 or 2 that holds the card.
    int validSlot() const { return m_validSlot; }
    void setValidSlot(int slot);
    // The card is present once its version has been read.
    bool isCardAbsent() const;
    // Card absent, no medium, or live-recording mode.
    bool isUserKeyInactive() const;
    void sendRecCmd();
    void sendPlayCmd();
    void sendStopCmd();
    void sendPauseCmd();
    void sendFfCmd(bool press);
    void sendRewCmd(bool press);
    void sendSkipNextCmd();
    void sendSkipPrevCmd();
    void sendMarkSkipNextCmd();
    void sendMarkSkipPrevCmd();
    void sendUndoRedoCmd();
    void sendPunchInOutCmd();
    void sendSetMarkCmd(const QList<int>& time);
    void sendClearInOutCmd();
    void sendRepeatCmd(int mode);
    void sendRhslCmd(bool on);
    void sendSetInPointCmd(const QList<int>& time);
    void sendSetOutPointCmd(const QList<int>& time);
    // The card's clock from the local date and time.
    void sendDateTimeCmd();
    // Century, year, month, day, hour, minute, second and 0.
    static QByteArray dateTimeBytes(const QDateTime& when);
    // Hand the IN/OUT markers to the console, which passes them to the other clients.
    Q_INVOKABLE void sendSyncInPoint();
    Q_INVOKABLE void sendSyncOutPoint();
Q_SIGNALS:
    void requestSetMarkPopup(QList<int> time);
    void requestSoundCheckPopupOpen();
    void requestSoundCheckPopupYES();
    void requestSetInPoint();
    void requestSetOutPoint();
    void isNoMediaChanged();
    void validSlotChanged();
private Q_SLOTS:
    void timeout_ff();
    void timeout_rew();
private:
    void sendCardByte(int did, int value);
    // Card, working and media/take checks first; a refusal is only logged.
    void sendCheckedCardByte(int did, const char* command);
    void updateNoMedia();
    // Empty when the command may run, else the refusal's text prefix.
    QString refusal(bool mediaAndTake) const;
    void sendWind(bool press, bool forward);
    // Four time fields as bytes; false (logged) with fewer than four.
    bool timeBytes(const QList<int>& time, const char* signature, QByteArray& bytes) const;
    void sendSyncPoint(int did, const QList<int>& points, const QList<int>& pointsX);
    int m_validSlot = 1;
    bool m_isNoMedia = false;
    QTimer* m_ffTimer = nullptr;
    QTimer* m_rewTimer = nullptr;
};
