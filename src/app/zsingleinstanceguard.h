#pragma once

#include <QString>

// Keeps a second offline editor from starting while one runs: an exclusive,
// non-blocking lock on a file of the guard's name in the user's runtime folder.
//
// The scope is the user, not the machine. A machine-wide lock would need a
// folder every user can write, where another user could create the file first
// and block everyone else; the runtime folder belongs to the user alone. The
// system drops the lock when the process ends, however it ends.
class ZSingleInstanceGuard
{
public:
    enum Result {
        KAcquired = 0,
        KHeldElsewhere = 1, // another guard (this process or another) holds it
        KFailed = 2,        // no runtime folder, or the file cannot be opened
    };

    explicit ZSingleInstanceGuard(const QString& name = QStringLiteral("AURIVOX_OFFLINE_EDITOR"));
    ~ZSingleInstanceGuard();
    ZSingleInstanceGuard(const ZSingleInstanceGuard&) = delete;
    ZSingleInstanceGuard& operator=(const ZSingleInstanceGuard&) = delete;

    Result tryAcquire();
    bool isHeld() const { return m_fd >= 0; }
    // Unlocks and closes; nothing when not held.
    void release();
    // Empty when the user has no runtime folder.
    QString lockFilePath() const;

private:
    QString m_name;
    int m_fd = -1;
};
