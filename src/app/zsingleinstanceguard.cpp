#include "zsingleinstanceguard.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ZSingleInstanceGuard::ZSingleInstanceGuard(const QString& name)
    : m_name(name)
{
}

ZSingleInstanceGuard::~ZSingleInstanceGuard()
{
    release();
}

QString ZSingleInstanceGuard::lockFilePath() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(m_name);
}

ZSingleInstanceGuard::Result ZSingleInstanceGuard::tryAcquire()
{
    if (isHeld())
        return KAcquired;
    const QString path = lockFilePath();
    if (path.isEmpty()) {
        qDebug() << "ZSingleInstanceGuard" << "no runtime folder";
        return KFailed;
    }
    // No-follow: a link planted under the name must not redirect the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qDebug() << "ZSingleInstanceGuard" << "cannot open" << path << std::strerror(errno);
        return KFailed;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return KHeldElsewhere;
        qDebug() << "ZSingleInstanceGuard" << "cannot lock" << path << std::strerror(error);
        return KFailed;
    }
    m_fd = fd;
    return KAcquired;
}

void ZSingleInstanceGuard::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}
