#pragma once

#include "link/wvproc.h"

class QEventLoop;
class QTimer;
class WvDataManager;
class WvSystemBackupRecallProc;

// Runs the system-backup download and waits for it in a local event loop,
// at most 30000 ms unless the time-out switch is on.
class WvAllSystemDataRecallProc : public WvProc
{
    Q_OBJECT
public:
    static constexpr int kOverallMs = 30000;
    static constexpr int kBackupDataFormat = 41;
    static constexpr int kBackupCode = 0xF100;

    WvAllSystemDataRecallProc(WvDataManager* manager, bool includeNetworkSettings, QObject* parent = nullptr);
    ~WvAllSystemDataRecallProc() override;

    WvSystemBackupRecallProc* inner() const { return m_inner; }
    QTimer* overallTimer() const { return m_timer; }

    // Blocks until the inner download ends; its completion code, -1 when the
    // overall timer ended the wait, or the inner start's failure as it is.
    int start() override;
    // Runs a session-control procedure in the local loop; its start result.
    int runSessionControl(int sessionType);

private:
    WvDataManager* m_manager;
    QTimer* m_timer;
    QEventLoop* m_loop;
    WvSystemBackupRecallProc* m_inner;
};
