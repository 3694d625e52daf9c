// The single-instance guard: held in this process, in another process, released,
// and a lock file that is not a plain file.
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/zsingleinstanceguard.h"
#include "qmlwarningguard.h"

namespace {
// Runs a guard of the name in a child process; its exit code is the result.
int resultInChild(const QString& name)
{
    const pid_t pid = fork();
    if (pid == 0) {
        ZSingleInstanceGuard guard(name);
        _exit(int(guard.tryAcquire()));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

class TstSingleInstanceGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondGuardInThisProcessIsRefusedUntilRelease()
    {
        ZSingleInstanceGuard first(QStringLiteral("guard-a"));
        ZSingleInstanceGuard second(QStringLiteral("guard-a"));
        QCOMPARE(first.tryAcquire(), ZSingleInstanceGuard::KAcquired);
        QVERIFY(first.isHeld());
        QCOMPARE(second.tryAcquire(), ZSingleInstanceGuard::KHeldElsewhere);
        QVERIFY(!second.isHeld());
        // Asking again while held keeps the lock.
        QCOMPARE(first.tryAcquire(), ZSingleInstanceGuard::KAcquired);
        first.release();
        QVERIFY(!first.isHeld());
        QCOMPARE(second.tryAcquire(), ZSingleInstanceGuard::KAcquired);
        second.release();
        second.release(); // releasing twice is harmless
    }

    void lockFileIsPrivateToTheUser()
    {
        ZSingleInstanceGuard guard(QStringLiteral("guard-b"));
        QVERIFY(!guard.lockFilePath().isEmpty());
        QVERIFY(guard.lockFilePath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
        QCOMPARE(guard.tryAcquire(), ZSingleInstanceGuard::KAcquired);
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(guard.lockFilePath()).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    void anotherProcessIsRefusedWhileHeld()
    {
        const QString name = QStringLiteral("guard-c");
        {
            ZSingleInstanceGuard guard(name);
            QCOMPARE(guard.tryAcquire(), ZSingleInstanceGuard::KAcquired);
            QCOMPARE(resultInChild(name), int(ZSingleInstanceGuard::KHeldElsewhere));
        }
        // Released with the guard: the other process may take it now.
        QCOMPARE(resultInChild(name), int(ZSingleInstanceGuard::KAcquired));
    }

    void aLinkUnderTheNameIsNotFollowed()
    {
        ZSingleInstanceGuard guard(QStringLiteral("guard-d"));
        const QString target = QDir::temp().filePath(QStringLiteral("guard-d-target"));
        QFile::remove(target);
        QVERIFY(QFile::link(target, guard.lockFilePath()));
        QCOMPARE(guard.tryAcquire(), ZSingleInstanceGuard::KFailed);
        QVERIFY(!QFileInfo::exists(target));
        QFile::remove(guard.lockFilePath());
    }
};

AURIVOX_TEST_APPLESS_MAIN(TstSingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
