#pragma once

#include "link/wvproc.h"

class QEventLoop;
class QTimer;
class WvDataManager;
class WvSystemBackupStoreProc;

// Runs the system-backup upload in a local event loop. Its inner start does
// nothing, so the wrapper returns -1 without waiting.
class WvAllSystemDataStoreProc : public WvProc
{
    Q_OBJECT
public:
    static constexpr int kOverallMs = 30000;
    static constexpr int kBackupDataFormat = 41;
    static constexpr int kBackupCode = 0xF100;

    explicit WvAllSystemDataStoreProc(WvDataManager* manager, QObject* parent = nullptr);
    ~WvAllSystemDataStoreProc() override;

    WvSystemBackupStoreProc* inner() const { return m_inner; }
    QTimer* overallTimer() const { return m_timer; }

    int start() override;

private:
    WvDataManager* m_manager;
    QTimer* m_timer;
    QEventLoop* m_loop;
    WvSystemBackupStoreProc* m_inner;
};
