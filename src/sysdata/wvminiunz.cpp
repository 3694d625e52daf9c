#include "wvminiunz.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/hooks.h"

namespace {

const char* const kSigU = "int WvMiniUnz::uncompress(const QString&, const QString&)";
const char* const kSigD = "int WvMiniUnz::do_extract(unzFile, int, int, const char*)";
const char* const kSigE = "int WvMiniUnz::do_extract_currentfile(unzFile, const int*, int*, const char*)";
constexpr int kBufferSize = 8192;

constexpr uLong kUnixTypeMask = 0170000;
constexpr uLong kUnixSymlink = 0120000;
constexpr uLong kFlagEncrypted = 0x1;
constexpr uLong kFlagUtf8 = 0x800;

QString errorIn(const char* signature, int line)
{
    return QStringLiteral("Error in : ") + QString::fromLatin1(signature) + QLatin1Char(' ') + QString::number(line);
}

QString errorIn(const char* signature, int line, int code)
{
    return errorIn(signature, line) + QStringLiteral(" err: ") + QString::number(code);
}

void logCode(const char* format, int code)
{
    qDebug().noquote() << QString::asprintf(format, code);
}

// Closes the entry after a failed open, read or write; a failed close stops the extraction.
int closeAfterFailure(unzFile uf)
{
    const int closed = unzCloseCurrentFile(uf);
    if (closed != UNZ_OK)
        showDataManagerMessage(errorIn(kSigE, 530, closed));
    return closed;
}

struct UnzCloser
{
    void operator()(void* f) const
    {
        if (f)
            unzClose(f);
    }
};
using UnzHandle = std::unique_ptr<void, UnzCloser>;

// Opens name, or name + ".zip" when only that exists; never cut.
// Read-only archive file behind a block cache. minizip reads the central
// directory a few bytes at a time and seeks before every entry, which on a
// plain FILE* drops the stdio buffer each time; here a seek only moves the
// position, so walking a directory of a thousand entries costs a few reads.
struct CachedArchiveFile
{
    static constexpr qint64 kBlock = 64 * 1024;
    QFile file;
    qint64 size = 0;
    qint64 pos = 0;
    qint64 blockStart = -1;
    QByteArray block;
    bool failed = false;
};

voidpf ZCALLBACK cachedOpen(voidpf, const void* filename, int mode)
{
    if (!filename || (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
        return nullptr;
    auto* f = new CachedArchiveFile;
    f->file.setFileName(QFile::decodeName(static_cast<const char*>(filename)));
    if (!f->file.open(QIODevice::ReadOnly)) {
        delete f;
        return nullptr;
    }
    f->size = f->file.size();
    return f;
}

uLong ZCALLBACK cachedRead(voidpf, voidpf stream, void* buf, uLong size)
{
    auto* f = static_cast<CachedArchiveFile*>(stream);
    char* out = static_cast<char*>(buf);
    uLong done = 0;
    while (done < size) {
        // A damaged directory makes minizip read on past the end a few bytes at
        // a time, tens of thousands of times per entry: answer those without
        // touching the file.
        if (f->pos >= f->size)
            break;
        if (f->blockStart < 0 || f->pos < f->blockStart || f->pos >= f->blockStart + f->block.size()) {
            const qint64 start = f->pos - f->pos % CachedArchiveFile::kBlock;
            if (!f->file.seek(start)) {
                f->failed = true;
                break;
            }
            f->block = f->file.read(CachedArchiveFile::kBlock);
            f->blockStart = start;
            if (f->pos >= f->blockStart + f->block.size())
                break; // end of file
        }
        const qint64 offset = f->pos - f->blockStart;
        const qint64 n = qMin<qint64>(qint64(size - done), f->block.size() - offset);
        std::memcpy(out + done, f->block.constData() + offset, size_t(n));
        done += uLong(n);
        f->pos += n;
    }
    return done;
}

uLong ZCALLBACK cachedWrite(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T ZCALLBACK cachedTell(voidpf, voidpf stream)
{
    return ZPOS64_T(static_cast<CachedArchiveFile*>(stream)->pos);
}

long ZCALLBACK cachedSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* f = static_cast<CachedArchiveFile*>(stream);
    qint64 base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = f->pos;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = f->file.size();
        break;
    default:
        return -1;
    }
    // minizip passes negative moves as wrapped unsigned values, as fseeko gets them.
    const qint64 target = base + qint64(offset);
    if (target < 0)
        return -1;
    f->pos = target;
    return 0;
}

int ZCALLBACK cachedClose(voidpf, voidpf stream)
{
    delete static_cast<CachedArchiveFile*>(stream);
    return 0;
}

int ZCALLBACK cachedError(voidpf, voidpf stream)
{
    return static_cast<CachedArchiveFile*>(stream)->failed ? 1 : 0;
}

unzFile openCached(const QByteArray& path)
{
    zlib_filefunc64_def io {};
    io.zopen64_file = cachedOpen;
    io.zread_file = cachedRead;
    io.zwrite_file = cachedWrite;
    io.ztell64_file = cachedTell;
    io.zseek64_file = cachedSeek;
    io.zclose_file = cachedClose;
    io.zerror_file = cachedError;
    return unzOpen2_64(path.constData(), &io);
}

UnzHandle openArchive(const QString& zipName)
{
    if (zipName.isEmpty())
        return UnzHandle();
    const QByteArray path = QFile::encodeName(QFileInfo(zipName).absoluteFilePath());
    UnzHandle handle(openCached(path));
    if (!handle)
        handle.reset(openCached(path + ".zip"));
    return handle;
}

// Reads the current entry's information and its whole name.
int currentEntry(unzFile uf, unz_file_info64& info, QByteArray& raw)
{
    int err = unzGetCurrentFileInfo64(uf, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (err != UNZ_OK)
        return err;
    raw = QByteArray(int(info.size_filename), '\0');
    if (info.size_filename > 0)
        err = unzGetCurrentFileInfo64(uf, &info, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0);
    return err;
}

QString decodeEntryName(const unz_file_info64& info, const QByteArray& raw)
{
    return (info.flag & kFlagUtf8) ? QString::fromUtf8(raw) : QFile::decodeName(raw);
}

// Why an entry is refused by every archive, or an empty text.
QString refusalReason(const unz_file_info64& info, const QByteArray& raw, const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("empty name");
    if (raw.contains('\0'))
        return QStringLiteral("NUL in name");
    if (raw.size() > WvMiniUnz::kMaxNameBytes)
        return QStringLiteral("name longer than 255 bytes");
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
    if (((info.external_fa >> 16) & kUnixTypeMask) == kUnixSymlink)
        return QStringLiteral("symbolic link");
    if (info.flag & kFlagEncrypted)
        return QStringLiteral("encrypted entry");
    if (info.uncompressed_size > WvMiniUnz::kMaxEntrySize)
        return QStringLiteral("declares more than 32 MiB");
    return QString();
}

// True when path, with every link on disk resolved, lies in (or is) base.
bool staysInside(const QString& canonicalBase, const QString& existingPath)
{
    const QString canonical = QFileInfo(existingPath).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    return canonical == canonicalBase || canonical.startsWith(canonicalBase + QLatin1Char('/'));
}

// Creates the folders of relative below target one level at a time; a link, a
// non-folder or a level resolving outside stops it before anything beyond.
bool makeFoldersBelow(const QString& target, const QString& canonicalTarget, const QString& relative)
{
    QString path = target;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        path += QLatin1Char('/') + part;
        QFileInfo info(path);
        if (info.isSymLink() || info.isJunction())
            return false;
        if (!info.exists() && !QDir().mkdir(path))
            return false;
        info.refresh();
        if (info.isSymLink() || info.isJunction() || !info.isDir() || !staysInside(canonicalTarget, path))
            return false;
    }
    return true;
}

// Moves from over to; an existing file at to is replaced.
bool replaceFile(const QString& from, const QString& to)
{
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (std::rename(src.constData(), dst.constData()) == 0)
        return true;
    // Windows does not rename over an existing file.
    return QFile::remove(to) && QFile::rename(from, to);
}

QDateTime entryTime(const tm_unz& t)
{
    // The archive's time is local time; a year before 1901 is taken as is.
    const int year = int(t.tm_year) >= 1901 ? int(t.tm_year) : int(t.tm_year) + 1900;
    return QDateTime(QDate(year, int(t.tm_mon) + 1, int(t.tm_mday)),
                     QTime(int(t.tm_hour), int(t.tm_min), int(t.tm_sec)));
}

} // namespace

WvMiniUnz::WvMiniUnz(QObject* parent)
    : QObject(parent)
{
}

WvMiniUnz::~WvMiniUnz() = default;

int WvMiniUnz::uncompress(const QString& zipName, const QString& target)
{
    extractWithoutPath = 0;
    overwriteExisting = 1;
    changeIntoTarget = 1;
    targetFolder = target + QLatin1Char('/');
    m_failed = 0;
    m_totalWritten = 0;

    // Resolved before the current folder changes.
    m_target = QDir::cleanPath(QDir(target).absolutePath());
    UnzHandle uf = openArchive(zipName);
    if (!uf) {
        qDebug() << "Cannot open source file\n";
        showDataManagerMessage(errorIn(kSigU, 653));
        return 1;
    }
    qDebug().noquote() << QString::asprintf("%s opened\n", QFile::encodeName(zipName).constData());

    m_canonicalTarget = QFileInfo(m_target).canonicalFilePath();
    if (!QDir::setCurrent(m_target) || m_canonicalTarget.isEmpty()) {
        std::printf("Error changing into %s, aborting\n", QFile::encodeName(target).constData());
        std::fflush(stdout);
        showDataManagerMessage(errorIn(kSigU, 675));
        return 1;
    }

    do_extract(uf.get(), extractWithoutPath, overwriteExisting, nullptr);
    uf.reset();

    const QString suffix = QFileInfo(zipName).suffix().toLower();
    if (suffix.startsWith(QLatin1String("asd"))) {
        static const QRegularExpression marker(QStringLiteral("^dt[0-9]{14}$"));
        QDir emmc(m_target + QStringLiteral("/media/emmc"));
        if (emmc.exists()) {
            const QStringList files = emmc.entryList(QDir::Files | QDir::Hidden | QDir::System);
            for (const QString& f : files) {
                if (f.size() == 16 && marker.match(f).hasMatch())
                    QFile::remove(emmc.absoluteFilePath(f));
            }
        }
    }
    return m_failed ? 2 : 0;
}

int WvMiniUnz::do_extract(unzFile uf, int opt_extract_without_path, int opt_overwrite, const char* password)
{
    unz_global_info64 gi {};
    int err = unzGetGlobalInfo64(uf, &gi);
    if (err != UNZ_OK) {
        logCode("error %d with zipfile in unzGetGlobalInfo \n", err);
        showDataManagerMessage(errorIn(kSigD, 551, err));
        ++m_failed;
        return 0;
    }

    // The caps are checked on the whole directory before anything is written.
    if (gi.number_entry > kMaxEntries) {
        qDebug() << "archive refused:" << gi.number_entry << "entries, more than" << kMaxEntries;
        ++m_failed;
        return 0;
    }
    quint64 declared = 0;
    for (quint64 i = 0; i < gi.number_entry; ++i) {
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(uf, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        declared += qMin<quint64>(info.uncompressed_size, kMaxTotalSize + 1);
        if (i + 1 < gi.number_entry && unzGoToNextFile(uf) != UNZ_OK)
            break;
    }
    if (declared > kMaxTotalSize) {
        qDebug() << "archive refused:" << declared << "bytes declared, more than" << kMaxTotalSize;
        ++m_failed;
        return 0;
    }
    unzGoToFirstFile(uf);

    for (quint64 i = 0; i < gi.number_entry; ++i) {
        err = do_extract_currentfile(uf, &opt_extract_without_path, &opt_overwrite, password);
        if (err != UNZ_OK) {
            ++m_failed;
            break;
        }
        if (i + 1 < gi.number_entry) {
            err = unzGoToNextFile(uf);
            if (err != UNZ_OK) {
                logCode("error %d with zipfile in unzGoToNextFile\n", err);
                ++m_failed;
                break;
            }
        }
    }
    return 0;
}

int WvMiniUnz::do_extract_currentfile(unzFile uf, const int* popt_extract_without_path, int* popt_overwrite,
                                      const char* password)
{
    Q_UNUSED(popt_extract_without_path)
    Q_UNUSED(popt_overwrite)
    unz_file_info64 info {};
    QByteArray raw;
    int err = currentEntry(uf, info, raw);
    if (err != UNZ_OK) {
        logCode("error %d with zipfile in unzGetCurrentFileInfo\n", err);
        return err;
    }
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBufferSize]);
    if (!buffer) {
        qDebug() << "Error allocating memory\n";
        return UNZ_INTERNALERROR;
    }

    const QString name = decodeEntryName(info, raw);
    const bool isDir = name.endsWith(QLatin1Char('/'));
    const QString dest = QDir::cleanPath(m_target + QLatin1Char('/') + name);
    QString reason = refusalReason(info, raw, name);
    if (reason.isEmpty() && !dest.startsWith(m_target + QLatin1Char('/')) && !(isDir && dest == m_target))
        reason = QStringLiteral("outside the target folder");
    if (reason.isEmpty() && !isDir && m_totalWritten + info.uncompressed_size > kMaxTotalSize)
        reason = QStringLiteral("more than 256 MiB in all");
    if (!reason.isEmpty()) {
        qDebug() << "entry not extracted:" << name << "-" << reason;
        ++m_failed;
        return UNZ_OK;
    }

    const QString relative = dest.mid(m_target.size() + 1);
    if (isDir) {
        if (!makeFoldersBelow(m_target, m_canonicalTarget, relative)) {
            qDebug() << "entry not extracted:" << name << "- folder outside the target or not creatable";
            ++m_failed;
        }
        return UNZ_OK;
    }

    // Each folder level is checked before the next is made: one may be a link.
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    const QString folderPart = slash > 0 ? relative.left(slash) : QString();
    const QString parent = QFileInfo(dest).absolutePath();
    if (!folderPart.isEmpty() && !QFileInfo(parent).isDir())
        qDebug().noquote() << QString::asprintf("makedir(%s)", QFile::encodeName(folderPart).constData());
    if (!makeFoldersBelow(m_target, m_canonicalTarget, folderPart)) {
        qDebug() << "entry not extracted:" << name << "- folder outside the target or not creatable";
        ++m_failed;
        return UNZ_OK;
    }
    const QFileInfo existing(dest);
    if (existing.isDir() && !existing.isSymLink()) {
        qDebug() << "entry not extracted:" << name << "- a folder stands there";
        ++m_failed;
        return UNZ_OK;
    }

    err = unzOpenCurrentFilePassword(uf, password);
    if (err != UNZ_OK) {
        logCode("error %d with zipfile in unzOpenCurrentFilePassword\n", err);
        showDataManagerMessage(errorIn(kSigE, 403, err));
        ++m_failed;
        return closeAfterFailure(uf);
    }

    // Written beside and renamed over the old file only when the entry read cleanly.
    const QString part = parent + QStringLiteral("/.") + QFileInfo(dest).fileName() + QStringLiteral(".unpacking");
    QFile::remove(part);
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qDebug().noquote() << QString::asprintf("error opening %s\n", raw.constData());
        showDataManagerMessage(errorIn(kSigE, 466) + QStringLiteral("\nerr: ") + QStringLiteral("0")
                               + QStringLiteral("\n\n\n") + QDir::currentPath() + QStringLiteral("/\n") + name);
        ++m_failed;
        const int closed = unzCloseCurrentFile(uf);
        if (closed != UNZ_OK) {
            logCode("error %d with zipfile in unzCloseCurrentFile\n", closed);
            showDataManagerMessage(errorIn(kSigE, 522, closed));
            return closed;
        }
        return UNZ_OK;
    }

    qDebug().noquote() << QString::asprintf(" extracting: %s\n", raw.constData());
    bool ok = true;
    quint64 written = 0;
    for (;;) {
        const int n = unzReadCurrentFile(uf, buffer.get(), kBufferSize);
        if (n == 0)
            break;
        if (n < 0) {
            logCode("error %d with zipfile in unzReadCurrentFile\n", n);
            showDataManagerMessage(errorIn(kSigE, 486, n));
            ok = false;
            break;
        }
        written += quint64(n);
        // Never more than the entry declares.
        if (written > info.uncompressed_size) {
            qDebug() << "entry not extracted:" << name << "- more data than declared";
            ok = false;
            break;
        }
        if (out.write(buffer.get(), n) != n) {
            qDebug() << "error in writing extracted file\n";
            ok = false;
            break;
        }
    }
    if (ok && written != info.uncompressed_size) {
        qDebug() << "entry not extracted:" << name << "- shorter than declared";
        ok = false;
    }
    m_totalWritten += written;

    if (!ok) {
        out.close();
        QFile::remove(part);
        ++m_failed;
        return closeAfterFailure(uf);
    }

    const int closed = unzCloseCurrentFile(uf);
    if (closed != UNZ_OK) {
        logCode("error %d with zipfile in unzCloseCurrentFile\n", closed);
        showDataManagerMessage(errorIn(kSigE, 522, closed));
        out.close();
        QFile::remove(part);
        ++m_failed;
        return closed;
    }
    bool saved = out.flush();
    const QDateTime stamp = entryTime(info.tmu_date);
    if (saved && stamp.isValid()) {
        out.setFileTime(stamp, QFileDevice::FileModificationTime);
        out.setFileTime(stamp, QFileDevice::FileAccessTime);
    }
    out.close();
    if (existing.exists() && !existing.isSymLink() && !existing.isWritable())
        QFile::setPermissions(dest, existing.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (existing.isSymLink())
        QFile::remove(dest); // replace the link itself, never write through it
    if (!saved || !replaceFile(part, dest)) {
        qDebug() << "entry not extracted:" << name << "- cannot save" << dest;
        QFile::remove(part);
        ++m_failed;
        return UNZ_OK;
    }
    if (info.external_fa != 0)
        QFile::setPermissions(dest, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    return UNZ_OK;
}

QString WvMiniUnz::archiveTimestamp(const QString& zipName)
{
    UnzHandle uf = openArchive(zipName);
    if (!uf) {
        qDebug() << "Cannot open source file\n";
        return QString();
    }
    unz_global_info64 gi {};
    int err = unzGetGlobalInfo64(uf.get(), &gi);
    if (err != UNZ_OK) {
        logCode("error %d with zipfile in unzGetGlobalInfo \n", err);
        return QString();
    }
    for (quint64 i = 0; i < gi.number_entry; ++i) {
        unz_file_info64 info {};
        QByteArray raw;
        err = currentEntry(uf.get(), info, raw);
        if (err != UNZ_OK) {
            logCode("error %d with zipfile in unzGetCurrentFileInfo\n", err);
            return QString();
        }
        const QString name = decodeEntryName(info, raw);
        if (name.size() == 27 && name.startsWith(QLatin1String("media/emmc/dt")))
            return name.mid(13, 14);
        if (i + 1 < gi.number_entry) {
            err = unzGoToNextFile(uf.get());
            if (err != UNZ_OK) {
                logCode("error %d with zipfile in unzGoToNextFile\n", err);
                return QString();
            }
        }
    }
    return QString();
}

bool WvMiniUnz::checkPackage(const QString& zipName)
{
    const QByteArray path = QFile::encodeName(QFileInfo(zipName).absoluteFilePath());
    UnzHandle uf(zipName.isEmpty() ? nullptr : openCached(path));
    if (!uf) {
        qDebug() << "package refused:" << zipName << "- not a readable ZIP archive";
        return false;
    }
    unz_global_info64 gi {};
    if (unzGetGlobalInfo64(uf.get(), &gi) != UNZ_OK) {
        qDebug() << "package refused:" << zipName << "- damaged archive directory";
        return false;
    }
    if (gi.number_entry > kMaxEntries) {
        qDebug() << "package refused:" << zipName << "-" << gi.number_entry << "entries, more than" << kMaxEntries;
        return false;
    }
    bool ok = true;
    quint64 declared = 0;
    for (quint64 i = 0; i < gi.number_entry; ++i) {
        unz_file_info64 info {};
        QByteArray raw;
        if (currentEntry(uf.get(), info, raw) != UNZ_OK) {
            qDebug() << "package refused:" << zipName << "- damaged entry" << i;
            return false;
        }
        const QString name = decodeEntryName(info, raw);
        QString reason = refusalReason(info, raw, name);
        if (reason.isEmpty() && !name.startsWith(QLatin1String("media/emmc/")))
            reason = QStringLiteral("not below media/emmc/");
        if (reason.isEmpty() && name == QLatin1String("media/emmc/_all_sys_data.bin"))
            reason = QStringLiteral("the load's own backup name");
        if (reason.isEmpty() && name.startsWith(QLatin1String("media/emmc/_library/")))
            reason = QStringLiteral("below the load's own backup folder");
        if (!reason.isEmpty()) {
            qDebug() << "package refused:" << zipName << "entry" << name << "-" << reason;
            ok = false;
        }
        declared += qMin<quint64>(info.uncompressed_size, kMaxTotalSize + 1);
        if (i + 1 < gi.number_entry && unzGoToNextFile(uf.get()) != UNZ_OK) {
            qDebug() << "package refused:" << zipName << "- damaged archive directory after entry" << i;
            return false;
        }
    }
    if (declared > kMaxTotalSize) {
        qDebug() << "package refused:" << zipName << "-" << declared << "bytes declared, more than" << kMaxTotalSize;
        ok = false;
    }
    return ok;
}
