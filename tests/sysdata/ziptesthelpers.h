#pragma once

// Small helpers for the archive tests: reading entries back, writing raw
// archives of any shape, touching time stamps.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QList>
#include <QSet>
#include <QString>

#include <sys/stat.h>
#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <fcntl.h>

namespace ziptest {

struct EntryInfo
{
    QByteArray name;
    uLong externalAttributes = 0;
    uLong method = 0;
    quint64 compressedSize = 0;
    quint64 size = 0;
    uLong crc = 0;
};

inline QList<EntryInfo> entries(const QString& archive)
{
    QList<EntryInfo> out;
    unzFile uf = unzOpen64(QFile::encodeName(archive).constData());
    if (!uf)
        return out;
    for (int err = unzGoToFirstFile(uf); err == UNZ_OK; err = unzGoToNextFile(uf)) {
        unz_file_info64 info {};
        char name[1024] = {};
        if (unzGetCurrentFileInfo64(uf, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        out.append({ QByteArray(name), info.external_fa, info.compression_method, info.compressed_size,
                     info.uncompressed_size, info.crc });
    }
    unzClose(uf);
    return out;
}

inline QList<QByteArray> names(const QString& archive)
{
    QList<QByteArray> out;
    for (const EntryInfo& e : entries(archive))
        out.append(e.name);
    return out;
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Every file and link below base (relative paths), folders left out.
inline QSet<QString> filesBelow(const QString& base)
{
    QSet<QString> out;
    QDirIterator it(base, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out.insert(QDir(base).relativeFilePath(it.next()));
    return out;
}

// Sets the modification (and access) time of a file or folder.
inline bool setTime(const QString& path, const QDateTime& when)
{
    struct timespec times[2];
    times[0].tv_sec = time_t(when.toSecsSinceEpoch());
    times[0].tv_nsec = 0;
    times[1] = times[0];
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

struct RawEntry
{
    QByteArray name;
    QByteArray data;
    uLong externalAttributes = 0;
    uint unixMode = 0; // file type and permission bits in the high word
    bool encrypted = false;   // the flag bit, patched into the directory
    qint64 declaredSize = -1; // patched into the directory when not -1
    int nulAt = -1;           // this byte of the name becomes a NUL
};

// Writes an archive of exactly these entries; names pass unchanged.
inline bool writeRaw(const QString& path, const QList<RawEntry>& list)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = true;
    for (const RawEntry& e : list) {
        zip_fileinfo zi {};
        zi.external_fa = e.externalAttributes | (uLong(e.unixMode) << 16);
        const uLong madeBy = e.unixMode ? ((3u << 8) | 20u) : 0u;
        ok = ok
            && zipOpenNewFileInZip4_64(zf, e.name.constData(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                       Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY,
                                       nullptr, 0, madeBy, 0, 0)
                == ZIP_OK
            && zipWriteInFileInZip(zf, e.data.constData(), unsigned(e.data.size())) == ZIP_OK
            && zipCloseFileInZip(zf) == ZIP_OK;
    }
    ok = zipClose(zf, nullptr) == ZIP_OK && ok;
    if (!ok)
        return false;
    // Flags, names with a NUL and declared sizes are patched in afterwards.
    QByteArray bytes = readAll(path);
    for (const RawEntry& e : list) {
        if (e.nulAt >= 0) {
            QByteArray patched = e.name;
            patched[e.nulAt] = '\0';
            bytes.replace(e.name, patched);
        }
    }
    int at = 0;
    for (const RawEntry& e : list) {
        at = bytes.indexOf("PK\x01\x02", at);
        if (at < 0)
            return false;
        if (e.encrypted)
            bytes[at + 8] = char(bytes[at + 8] | 1);
        if (e.declaredSize >= 0) {
            const quint32 v = quint32(e.declaredSize);
            for (int i = 0; i < 4; ++i)
                bytes[at + 24 + i] = char((v >> (8 * i)) & 0xff);
        }
        at += 4;
    }
    return writeFile(path, bytes);
}

} // namespace ziptest
