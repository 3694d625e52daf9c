#pragma once

#include <QByteArray>
#include <QList>

#include "link/wvnetmailbox.h"
#include "link/wvproc.h"

class QTimer;
class WvDataManager;

// Recalls a snapshot. The snapshot manager keeps one as its running
// procedure and applies the file itself; `start` loads the file and completes
// from a 0 ms timer. The download path (blocks to the console, 5000 ms
// watchdog) is present but nothing in the application enters it.
class WvSnapshotRecallProc : public WvProc
{
    Q_OBJECT
public:
    enum State : int {
        KIdle = 0,
        KWaitDownload = 1,
        KSending = 2,
        KExitSent = 3,
    };
    static constexpr int kWatchdogMs = 5000;
    static constexpr int kRoutineId = 0xF020;

    WvSnapshotRecallProc(WvDataManager* manager, QObject* parent = nullptr);
    ~WvSnapshotRecallProc() override;

    void setSnapshotIndex(int index);
    int snapshotIndex() const { return m_snapshotIndex; }
    int state() const { return m_state; }
    QTimer* watchdog() const { return m_watchdog; }
    const QByteArray& image() const { return m_image; }
    // Entry of the download path: waits for the download response.
    void waitForDownload();
    void setReadBackList(const QList<int>& groups) { m_readBack = groups; }
    // Queues a read of index 0 of every read-back group, then sends the batch.
    void requestReadBack();

    int start() override;
    void procResRC(char type, ushort routineId, char routineStatus) override;
    void procResRD(quint32 blockLength) override;
    void procResTD(uchar blockSeqCounter, QByteArray& data) override;
    void procResRTE(QByteArray& data) override;

Q_SIGNALS:
    void complete(int error);

public Q_SLOTS:
    void mailBoxDataArrival(int mailBoxNo, QByteArray data, WvNetMailBox::eSID sid);
    void timeout();
    void requestRCStatus();
    void complete();

private:
    void sendNextBlock();
    void fail();

    QTimer* m_completionTimer;
    WvDataManager* m_manager;
    QByteArray m_image;
    QList<int> m_readBack;
    QTimer* m_watchdog;
    int m_state = KIdle;
    int m_routineId = kRoutineId;
    int m_snapshotIndex = 0;
    quint32 m_blockLength = 0;
    quint8 m_blockCounter = 0;
    int m_offset = 0;
    int m_lastBlockLength = 0;
};
