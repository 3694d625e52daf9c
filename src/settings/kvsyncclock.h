#pragma once

#include <QList>
#include <QObject>

// Word clock and sample rates of the console, and the clock state of each input.
class KvSyncClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int systemFs READ systemFs NOTIFY systemFsChanged)
    Q_PROPERTY(int clockMaster READ clockMaster NOTIFY clockMasterChanged)
    Q_PROPERTY(int wordOutMode READ wordOutMode NOTIFY wordOutModeChanged)
    Q_PROPERTY(int danteSampleRateChanging READ danteSampleRateChanging NOTIFY danteSampleRateChangingChanged)
    Q_PROPERTY(QList<int> lockStatusTbl READ lockStatusTbl NOTIFY lockStatusTblChanged)
    Q_PROPERTY(QList<int> externalFsTbl READ externalFsTbl NOTIFY externalFsTblChanged)
    Q_PROPERTY(QList<int> slotCardSampleRate READ slotCardSampleRate NOTIFY slotCardSampleRateChanged)
    Q_PROPERTY(QList<int> aesClockMaster READ aesClockMaster NOTIFY aesClockMasterChanged)
    Q_PROPERTY(QList<bool> clockSyncType READ clockSyncType NOTIFY clockSyncTypeChanged)
public:
    enum AudioLockStatus {
        Unlocked = 0,
        NoSignal = 1,
        NotAudio = 2,
        NotPro = 3,
        BadCbit = 4,
        SingleCh = 5,
        Regained = 6,
        Good = 7,
    };
    Q_ENUM(AudioLockStatus)

    static constexpr int kClockInputs = 5;
    static constexpr int kSlots = 2;
    static constexpr int kClockSyncTypes = 3;

    explicit KvSyncClock(QObject* parent = nullptr);
    ~KvSyncClock() override;

    // Plain values: stored and signalled on change.
    int systemFs() const { return m_systemFs; }
    void setSystemFs(int kHz);
    int clockMaster() const { return m_clockMaster; }
    void setClockMaster(int value);
    int wordOutMode() const { return m_wordOutMode; }
    void setWordOutMode(int value);
    int danteSampleRateChanging() const { return m_danteSampleRateChanging; }
    void setDanteSampleRateChanging(int value);

    // One entry per clock input; the caller writes an entry and emits the list.
    QList<int> lockStatusTbl() const { return m_lockStatusTbl; }
    void setLockStatusAt(int input, int status);

    QList<int> externalFsTbl() const { return m_externalFsTbl; }
    // Rate in Hz of input 0-4; inputs 3 and 4 are the card slots, which also
    // report a move between the 48 kHz and 96 kHz bands.
    void setExternalFs(int input, int hz);
    QList<int> slotCardSampleRate() const { return m_slotCardSampleRate; }
    void setSlotCardSampleRate(int slot, int value);
    QList<int> aesClockMaster() const { return m_aesClockMaster; }
    void setAesClockMaster(int slot, int value);
    QList<bool> clockSyncType() const { return m_clockSyncType; }
    void setClockSyncType(int index, bool on);

Q_SIGNALS:
    void systemFsChanged(int systemFs);
    void clockMasterChanged(int clockMaster);
    void wordOutModeChanged(int wordOutMode);
    void danteSampleRateChangingChanged();
    void lockStatusTblChanged(QList<int> table);
    void externalFsTblChanged(QList<int> table);
    void slotFsChanged(int input);
    void externalFsTblSlotChanged();
    void slotCardSampleRateChanged(QList<int> rates);
    void aesClockMasterChanged(QList<int> lines);
    void clockSyncTypeChanged(QList<bool> types);

private:
    int m_systemFs = 48;
    int m_clockMaster = 0;
    int m_wordOutMode = 0;
    int m_danteSampleRateChanging = 0;
    QList<int> m_lockStatusTbl = QList<int>(kClockInputs, Unlocked);
    QList<int> m_externalFsTbl = QList<int>(kClockInputs, 0);
    QList<int> m_slotCardSampleRate = QList<int>(kSlots, -1);
    QList<int> m_aesClockMaster = QList<int>(kSlots, 0);
    QList<bool> m_clockSyncType = QList<bool>(kClockSyncTypes, false);
};
