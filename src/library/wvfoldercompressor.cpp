#include "wvfoldercompressor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unzip.h>

#include <cstdio>
#include <memory>

namespace {

// Upper bounds, so that a damaged or hostile archive cannot make us work forever.
constexpr quint64 kMaxEntries = 1u << 20;
constexpr quint64 kMaxEntrySize = quint64(1) << 30;
constexpr quint64 kMaxTotalSize = quint64(4) << 30;
constexpr int kChunk = 64 * 1024;

constexpr uLong kUnixTypeMask = 0170000;
constexpr uLong kUnixSymlink = 0120000;
constexpr uLong kFlagEncrypted = 0x1;
constexpr uLong kFlagUtf8 = 0x800;

struct UnzCloser
{
    void operator()(void* f) const { unzClose(f); }
};

// Why an entry name is refused, or an empty string when it is a plain relative path.
QString unsafeNameReason(const QByteArray& raw, const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("empty name");
    if (raw.contains('\0'))
        return QStringLiteral("NUL in name");
    if (name.startsWith(QLatin1Char('/')))
        return QStringLiteral("absolute path");
    if (name.contains(QLatin1Char('\\')))
        return QStringLiteral("backslash in name");
    if (name.contains(QLatin1Char(':')))
        return QStringLiteral("drive letter or colon in name");
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return QStringLiteral("parent folder reference");
    }
    return QString();
}

// True when path, with every symbolic link on disk resolved, lies in (or is) base.
bool staysInside(const QString& canonicalBase, const QString& existingPath)
{
    const QString canonical = QFileInfo(existingPath).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    return canonical == canonicalBase || canonical.startsWith(canonicalBase + QLatin1Char('/'));
}

// Creates the folder path below target one level at a time, each only after the
// level above it (links resolved) is found inside; a plain mkpath would follow a
// link first and create folders wherever it points.
bool makePathInside(const QString& target, const QString& canonicalTarget, const QString& path)
{
    QString current = target;
    const QStringList parts = path.mid(target.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (!staysInside(canonicalTarget, current))
            return false;
        current += QLatin1Char('/') + part;
        const QFileInfo info(current);
        if (!info.exists() && !info.isSymLink() && !QDir().mkdir(current))
            return false;
    }
    return staysInside(canonicalTarget, current);
}

// Moves from over to; an existing file at to is replaced (in one step where the
// system allows it).
bool replaceFile(const QString& from, const QString& to)
{
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (std::rename(src.constData(), dst.constData()) == 0)
        return true;
    // Windows does not rename over an existing file.
    return QFile::remove(to) && QFile::rename(from, to);
}

} // namespace

WvFolderCompressor::WvFolderCompressor(QObject* parent)
    : QObject(parent)
{
}

WvFolderCompressor::~WvFolderCompressor() = default;

bool WvFolderCompressor::uncompressToFolder(QString zipPath, QString folder)
{
    // Both paths may be relative to the current directory, which changes below.
    const QFileInfo zipInfo(zipPath);
    if (!zipInfo.exists()) {
        qWarning() << "uncompressToFolder: archive not found" << zipPath;
        return false;
    }
    const QString zipFile = zipInfo.absoluteFilePath();
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    if (!QDir().mkpath(target)) {
        qWarning() << "uncompressToFolder: cannot create folder" << folder;
        return false;
    }
    if (!QDir::setCurrent(target))
        qWarning() << "uncompressToFolder: cannot enter folder" << target;
    const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
    if (canonicalTarget.isEmpty()) {
        qWarning() << "uncompressToFolder: cannot resolve folder" << target;
        return false;
    }

    std::unique_ptr<void, UnzCloser> zip(unzOpen64(QFile::encodeName(zipFile).constData()));
    if (!zip) {
        qWarning() << "uncompressToFolder: not a readable ZIP archive" << zipPath;
        return false;
    }
    unz_global_info64 global {};
    if (unzGetGlobalInfo64(zip.get(), &global) != UNZ_OK) {
        qWarning() << "uncompressToFolder: damaged archive directory" << zipPath;
        return false;
    }
    if (global.number_entry > kMaxEntries) {
        qWarning() << "uncompressToFolder: too many entries" << global.number_entry << zipPath;
        return false;
    }

    bool ok = true;
    quint64 totalWritten = 0;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    quint64 visited = 0;
    int step = unzGoToFirstFile(zip.get());
    for (; step == UNZ_OK && visited < global.number_entry; step = unzGoToNextFile(zip.get())) {
        ++visited;
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            qWarning() << "uncompressToFolder: damaged entry header, entry" << visited;
            ok = false;
            break;
        }
        QByteArray raw(int(info.size_filename), '\0');
        if (info.size_filename > 0
            && unzGetCurrentFileInfo64(zip.get(), &info, raw.data(), uLong(raw.size()), nullptr, 0,
                                       nullptr, 0) != UNZ_OK) {
            qWarning() << "uncompressToFolder: damaged entry name, entry" << visited;
            ok = false;
            break;
        }
        const QString name = (info.flag & kFlagUtf8) ? QString::fromUtf8(raw) : QString::fromLatin1(raw);

        QString reason = unsafeNameReason(raw, name);
        if (reason.isEmpty() && ((info.external_fa >> 16) & kUnixTypeMask) == kUnixSymlink)
            reason = QStringLiteral("symbolic link");
        if (reason.isEmpty() && (info.flag & kFlagEncrypted))
            reason = QStringLiteral("encrypted entry");
        const bool isDir = name.endsWith(QLatin1Char('/'));
        const QString dest = QDir::cleanPath(target + QLatin1Char('/') + name);
        if (reason.isEmpty() && !dest.startsWith(target + QLatin1Char('/'))
            && !(isDir && dest == target))
            reason = QStringLiteral("outside the target folder");
        if (!reason.isEmpty()) {
            qWarning() << "uncompressToFolder: skipped entry" << name << "-" << reason;
            ok = false;
            continue;
        }

        if (isDir) {
            if (!makePathInside(target, canonicalTarget, dest)) {
                qWarning() << "uncompressToFolder: cannot create folder for entry" << name;
                ok = false;
            }
            continue;
        }
        if (info.uncompressed_size > kMaxEntrySize
            || totalWritten + info.uncompressed_size > kMaxTotalSize) {
            qWarning() << "uncompressToFolder: skipped oversized entry" << name;
            ok = false;
            continue;
        }

        // A folder on disk may be a link to elsewhere: check where the parent really is.
        const QString parent = QFileInfo(dest).absolutePath();
        if (!makePathInside(target, canonicalTarget, parent)) {
            qWarning() << "uncompressToFolder: skipped entry" << name << "- folder outside the target or not creatable";
            ok = false;
            continue;
        }
        const QFileInfo existing(dest);
        if (existing.isSymLink()) {
            // Replace the link itself, never write through it.
            QFile::remove(dest);
        } else if (existing.isDir()) {
            qWarning() << "uncompressToFolder: a folder stands where entry" << name << "goes";
            ok = false;
            continue;
        } else if (existing.exists() && !existing.isWritable()) {
            QFile::setPermissions(dest, existing.permissions() | QFileDevice::WriteOwner
                                            | QFileDevice::WriteUser);
        }

        if (unzOpenCurrentFile(zip.get()) != UNZ_OK) {
            qWarning() << "uncompressToFolder: cannot open entry" << name;
            ok = false;
            continue;
        }
        // Written beside the old file and renamed over it only when the entry read cleanly.
        // No sync to disk: an interrupted unpack is simply repeated at the next start.
        const QString part = parent + QStringLiteral("/.") + QFileInfo(dest).fileName()
            + QStringLiteral(".unpacking");
        QFile::remove(part);
        QFile out(part);
        bool entryOk = out.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (!entryOk)
            qWarning() << "uncompressToFolder: cannot write" << part << out.errorString();
        quint64 written = 0;
        while (entryOk) {
            const int n = unzReadCurrentFile(zip.get(), buffer.data(), unsigned(buffer.size()));
            if (n == 0)
                break;
            if (n < 0) {
                qWarning() << "uncompressToFolder: damaged data in entry" << name << n;
                entryOk = false;
                break;
            }
            written += quint64(n);
            if (written > info.uncompressed_size || out.write(buffer.constData(), n) != n) {
                qWarning() << "uncompressToFolder: cannot unpack entry" << name;
                entryOk = false;
            }
        }
        if (entryOk && written != info.uncompressed_size) {
            qWarning() << "uncompressToFolder: entry" << name << "is shorter than its directory says";
            entryOk = false;
        }
        if (unzCloseCurrentFile(zip.get()) != UNZ_OK && entryOk) {
            qWarning() << "uncompressToFolder: checksum error in entry" << name;
            entryOk = false;
        }
        if (out.isOpen() && !out.flush())
            entryOk = false;
        out.close();
        if (entryOk && !replaceFile(part, dest)) {
            qWarning() << "uncompressToFolder: cannot save" << dest;
            entryOk = false;
        }
        if (!entryOk) {
            QFile::remove(part);
            ok = false;
        }
        totalWritten += written;
    }
    if (step != UNZ_OK && step != UNZ_END_OF_LIST_OF_FILE) {
        qWarning() << "uncompressToFolder: damaged archive directory after entry" << visited << zipPath;
        ok = false;
    }
    return ok;
}
