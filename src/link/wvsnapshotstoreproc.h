#pragma once

#include <QByteArray>

#include "link/wvproc.h"

class QTimer;
class WvDataManager;

// Stores a snapshot. The live path builds the image from the parameter bank
// with the simulator's image builder and hands it to the snapshot manager
// from a 0 ms timer; the upload path (transfer-data blocks from the console,
// 5000 ms watchdog) is present but nothing in the application enters it.
class WvSnapshotStoreProc : public WvProc
{
    Q_OBJECT
public:
    enum State : int {
        KIdle = 0,
        KWaitUpload = 1,
        KReceiving = 2,
        KFinishing = 3,
    };
    static constexpr int kWatchdogMs = 5000;

    WvSnapshotStoreProc(WvDataManager* manager, QObject* parent = nullptr);
    ~WvSnapshotStoreProc() override;

    // An entry of the snapshot list, -1 the undo buffer, -2 the redo buffer.
    void setSnapshotIndex(int index) { m_snapshotIndex = index; }
    int snapshotIndex() const { return m_snapshotIndex; }
    int state() const { return m_state; }
    QTimer* watchdog() const { return m_watchdog; }
    // Entry of the upload path: waits for the upload response.
    void waitForUpload();

    int start() override;
    void procResRU(quint32 blockLength, quint32 totalDataSize) override;
    void procResTD(uchar blockSeqCounter, QByteArray& data) override;
    void procResRTE(QByteArray& data) override;

Q_SIGNALS:
    void complete(int error);

public Q_SLOTS:
    void timeout();
    void completed();

private:
    // Saves the image; the result is the completion code.
    int saveImage();
    void requestNextBlock();

    WvDataManager* m_manager;
    QTimer* m_completionTimer;
    QByteArray m_image;
    QTimer* m_watchdog;
    int m_state = KIdle;
    int m_snapshotIndex = 0;
    quint32 m_blockLength = 0;
    quint32 m_totalSize = 0;
    quint8 m_expectedCounter = 0;
};
