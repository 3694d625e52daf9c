#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>

#include <cstdint>

class KvSlotSetting;
class KvSyncClock;

// One entry of the console's error history.
class WvSystemErrorInformationItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime dateTime MEMBER dateTime CONSTANT)
    Q_PROPERTY(int error MEMBER error CONSTANT)
    Q_PROPERTY(int type MEMBER type CONSTANT)
    Q_PROPERTY(int viewType MEMBER viewType CONSTANT)
    Q_PROPERTY(int additionalInfo1 MEMBER additionalInfo1 CONSTANT)
    Q_PROPERTY(int additionalInfo2 MEMBER additionalInfo2 CONSTANT)
    Q_PROPERTY(int additionalInfo3 MEMBER additionalInfo3 CONSTANT)
    Q_PROPERTY(bool isRecoverd MEMBER isRecoverd NOTIFY isRecoverdChanged)
public:
    using QObject::QObject;
    // The console's 40-byte history record, multi-byte fields little-endian.
    static constexpr int kRecordSize = 40;
    void readRecord(const uint8_t* record);

    int consoleIndex = 0;
    QDateTime dateTime;
    int error = 0;
    int type = 0;
    int viewType = 0;
    int additionalInfo1 = 0;
    int additionalInfo2 = 0;
    int additionalInfo3 = 0;
    bool isRecoverd = false;

Q_SIGNALS:
    void isRecoverdChanged(bool recoveryStatus);
};

class WvSystemErrorInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> errorHistories READ errorHistories NOTIFY errorHistoriesChanged)
public:
    // Kind of a history entry; unrecovered entries of 0, 1, 5 and 6 stand for conditions still present.
    enum Type {
        MANUAL_RECOVERY = 0,
        AUTOMATIC_RECOVERY = 1,
        ERROR_REPORT_TYPE = 2,
        ALERT_REPORT_TYPE = 3,
        ERROR_RECOVERY_MESSAGE = 4,
        AUTOMATIC_RECOVERY_AND_POPUP = 5,
        ALERT_AUTO_RECOVERY = 6,
        ALERT_REPORT_TYPE_NO_POPUP = 7,
    };
    Q_ENUM(Type)

    enum Error {
        SYNCCLOCKERROR_NOSIGNAL = 0,
        SYNCCLOCKERROR_UNLOCKED = 1,
        SYNCCLOCKERROR_REGAINED = 2,
        SYNCCLOCKERROR_LOCKED = 3,
        RECERROR_MEDIAFULL = 4,
        RECERROR_BUFFEROVERFLOW = 5,
        RECERROR_FILENUMBERLIMIT = 6,
        RECERROR_SD_REMOVED = 7,
        PLAYERROR_BUFFERUNDERRUN = 8,
        PLAYERROR_SD_REMOVED = 9,
        PLAYERROR_USB_REMOVED = 10,
        TEMPERROR_TEMPSENSOR_HOT = 11,
        TEMPERROR_CPU_HOT = 12,
        TEMPERROR_DSP_HOT = 13,
        TEMPERROR_TEMPSENSOR_COLD = 14,
        TEMPERROR_CPU_COLD = 15,
        TEMPERROR_DSP_COLD = 16,
        TEMPERROR_TEMPSENSOR_NORMAL = 17,
        TEMPERROR_CPU_NORMAL = 18,
        TEMPERROR_DSP_NORMAL = 19,
        TEMPERROR_XRVN21_HOT_ALART = 20,
        TEMPERROR_XRVN21_MOTION = 21,
        TEMPERROR_XRVN21_HOT_ERROR = 22,
        TEMPERROR_XRVN21_NORMAL = 23,
        FANERROR_XRVN21 = 24,
        FANERROR_XRVN21_MOTION = 25,
        HARDWAREERROR_XRVN21 = 26,
        HARDWAREERROR_XRVN21_RECOVERY = 27,
        SETTINGERROR_CLOCKMASTERNG = 28,
        MEDIAERROR_UNKOWNFORMAT = 29,
        SLOTCARDERROR_REMOVED = 30,
        SLOTCARDERROR_INSTALLED = 31,
        SLOTCARDERROR_CHANGED = 32,
        SLOTCARDERROR_HARDWARENG = 33,
        DANTEERROR_SAMPLERATECHANGED = 34,
        DANTEERROR_UNAVAILABLE = 35,
        DANTEERROR_AVAILABLE = 36,
        EXDANTEERROR_REAL_MOUNT_FROM_VIRTUAL = 37,
        EXDANTEERROR_VIRTUAL_MOUNT_FROM_REAL = 38,
        EXDANTEERROR_CONFLICT = 39,
        EXDANTEERROR_CONFLICT_RESOLVED = 40,
        HARDWAREDEVICEERROR_FAN_FAILURE = 41,
        HARDWAREDEVICEERROR_FAN_INMOTION = 42,
        MTR_NOT_CONTINUED = 43,
        MTR_FILE_NOT_FOUND = 44,
        MTR_FILE = 45,
        MTR_WRITE_TIMEOUT = 46,
        MTR_BUFFER_OVER_FLOW = 47,
        MTR_CARD_PERFORMANCE_LOW = 48,
        MTR_WAV_FORMAT = 49,
        MTR_WRITE_NUM_FULL = 50,
        MTR_WRITE_FAIL = 51,
        MTR_MEMORY_FULL = 52,
        MTR_FILE_FULL = 53,
        MTR_MAX_FILE_SIZE = 54,
        MTR_PLAYER_ERROR = 55,
        MTR_FILE_NAME = 56,
        MTR_DUP_FILE_NAME = 57,
        MTR_ERASE_CURRENT_SONG = 58,
        MTR_NO_CARD = 59,
        MTR_WRITE_PROTECTION = 60,
        MTR_CARD_ERROR = 61,
        MTR_SHUT = 62,
        MTR_READ_BUSY = 63,
        MTR_WRITE_BUSY = 64,
        MTR_SYS_ROM = 65,
        MTR_FATAL_ERROR = 66,
        MTR_SYS_INI_ERR_CARD = 67,
        MTR_SYS_INI_ERR_CARD_PROTECT = 68,
        MTR_SYS_INI_ERR_FORMAT = 69,
        MTR_SYS_INI_ERR_FAT = 70,
        MTR_SYS_INI_ERR_NO_CARD = 71,
        MTR_SYS_INI_ERR_NO_MUSIC = 72,
        MTR_SYS_INI_ERR_NO_SYS_FILE = 73,
        MTR_SYS_INI_ERR_SYS_FILE = 74,
        MTR_SYS_INI_ERR_SYS_ROM = 75,
        MTR_SYS_INI_ERR_FATAL = 76,
        MTR_SYS_INI_ERR_NO_SONG = 77,
        MTR_SYS_INI_ERR_SONG_OPEN = 78,
        MTR_SYS_INI_ERR_MTR_FILE_SYS = 79,
        MTR_UNKNOWN_ERROR = 80,
        MTR_CAUTION_SHORT_IO = 81,
        MTR_CAUTION_NO_IO = 82,
        MTR_CAUTION_NO_MUSIC = 83,
        MTR_CAUTION_NO_PLAYBACK_FILE = 84,
        MTR_CAUTION_NO_CARD = 85,
        MTR_CAUTION_WRITE_PROTECTION = 86,
        MTR_CAUTION_READ_ONLY = 87,
        MTR_CAUTION_AUTO_REC_MODE = 88,
        MTR_CAUTION_NO_REC_FUNCTION = 89,
        MTR_CAUTION_AUTO_REC_OFF = 90,
        MTR_CAUTION_MARK_FULL = 91,
        MTR_CAUTION_NOT_ENOUGH_REMAIN = 92,
        MTR_CAUTION_CANT_STREAMING = 93,
        MTR_CAUTION_NOT_EMPTY = 94,
        MTR_CAUTION_MARK_READ_ONRY = 95,
        MTR_CAUTION_MARK_POSITION = 96,
        MTR_CAUTION_DUPLICATE_NAME = 97,
        MTR_CAUTION_CANT_EXECUTE = 98,
        MTR_CAUTION_TAKENAME_SHORT = 99,
        MTR_UNKNOWN_CAUTION = 100,
        EXDANTE_CAUTION_CANNOT_SET_LINELEVEL = 101,
        MEMORYERROR_OUT_OF_MEMORY = 102,
        ST2110_PTP_REDUNDANT_LOST_LOST = 103,
        ST2110_PTP_REDUNDANT_LOST_LOST_CLEAR = 104,
        ST2110_PTP_REDUNDANT_LOCK_LOST = 105,
        ST2110_PTP_REDUNDANT_LOCK_LOST_CLEAR = 106,
        ST2110_PTP_REDUNDANT_LOST_LOCK = 107,
        ST2110_PTP_REDUNDANT_LOST_LOCK_CLEAR = 108,
        ST2110_PTP_REDUNDANT_LOCK_REGAIN = 109,
        ST2110_PTP_REDUNDANT_REGAIN_LOCK = 110,
        ST2110_PTP_SWITCHED_LOST = 111,
        ST2110_PTP_SWITCHED_LOST_CLEAR = 112,
        ST2110_PTP_SWITCHED_LOCK = 113,
        DP_AC_NORMAL_DC_ERROR = 114,
        DP_AC_ERROR_DC_NORMAL = 115,
        DP_AC_ERROR_DC_ERROR = 116,
        DP_AC_NORMAL_DC_ERROR_CLEAR = 117,
        DP_AC_ERROR_DC_NORMAL_CLEAR = 118,
        DP_AC_ERROR_DC_ERROR_CLEAR = 119,
    };
    Q_ENUM(Error)

    explicit WvSystemErrorInformation(QObject* parent = nullptr);
    // The error model reads the clock and both option-card slots.
    WvSystemErrorInformation(KvSyncClock* syncClock, KvSlotSetting* slot1, KvSlotSetting* slot2,
                             QObject* parent);
    ~WvSystemErrorInformation() override;

    QList<QObject*> errorHistories() const { return m_errorHistories; }
    // History restart: asks open alerts to close, schedules every item for
    // deletion and empties the list.
    void clearHistories();
    // Adds one console history record (null record: nothing).
    void errorInfoFromHontai(const uint8_t* record, int index);
    // Makes a console record the current alert.
    void errorPopupFromHontai(const uint8_t* record, qint16 index);
    // Sorts the history by console index.
    void errorInfoSort();
    // Whether an unrecovered entry of one of the errors is in the history.
    bool hasActiveError(std::initializer_list<int> errors) const;

Q_SIGNALS:
    void errorCountsChanged();
    void errorHistoriesChanged();
    void sig_requestCloseAlert();
    void alertChanged(WvSystemErrorInformationItem* alert);

private:
    KvSyncClock* m_syncClock = nullptr;
    KvSlotSetting* m_slot1 = nullptr;
    KvSlotSetting* m_slot2 = nullptr;
    QList<QObject*> m_errorHistories;
    // ==== the console's error-state block ====
    Q_PROPERTY(QByteArray errorState READ errorState NOTIFY errorStateChanged)
public:
    static constexpr int kErrorStateSize = 12;
    QByteArray errorState() const { return m_errorState; }
    // Keeps the block (12 bytes; a shorter record is padded with zeros).
    void applyErrorState(const uint8_t* block, int size);
Q_SIGNALS:
    void errorStateChanged();
private:
    QByteArray m_errorState = QByteArray(kErrorStateSize, '\0');

    // ==== errors raised and recovered by this system, local deletes ====
    Q_PROPERTY(int errorCounts READ errorCounts WRITE setErrorCounts NOTIFY errorCountsChanged)
public:
    static constexpr int kHistoryLimit = 1000;
    static constexpr int kOccurringSlots = 23;
    // The entry enters the history (and the slot's list for slot 0-22) and becomes
    // the current alert; refused when the history is full of unremovable entries.
    bool raiseError(const QDateTime& dateTime, int error, int type, int occurringSlot, int viewType,
                    int additionalInfo1, int additionalInfo2, int additionalInfo3);
    // Marks the slot's entries recovered and records the recovery message; a slot
    // outside 0-22 is logged and records nothing.
    bool recoverError(const QDateTime& dateTime, int error, int type, int occurringSlot, int viewType,
                      int additionalInfo1, int additionalInfo2, int additionalInfo3);
    // Local deletes: an entry whose condition is still present stays.
    void deleteHistoryItem(int index);
    void deleteAllHistoryItems();
    void notifyHistoriesChanged() { Q_EMIT errorHistoriesChanged(); }
    // Entries not yet recovered.
    int unrecoveredCount() const;
    WvSystemErrorInformationItem* currentAlert() const { return m_currentAlert; }
    int errorCounts() const { return m_errorCounts; }
    void setErrorCounts(int count);
    static bool isRemovable(const WvSystemErrorInformationItem* item);
Q_SIGNALS:
    void alertPopupCloseRequest(int sigError, int sigAdditionalInfo1);
private:
    bool makeRoom();
    WvSystemErrorInformationItem* m_currentAlert = nullptr;
    QList<WvSystemErrorInformationItem*> m_referToOccuring[kOccurringSlots];
    int m_errorCounts = 0;
};
