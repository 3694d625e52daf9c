#include "wvminizip.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/hooks.h"
#include "library/wvfileio.h"

namespace {

const char* const kSignature = "int WvMiniZip::compress(const QString&, const QStringList&, int, int, bool)";
constexpr int kBufferSize = 16384;
constexpr qint64 kZip64Limit = 0xffffffffLL;

QString sig()
{
    return QString::fromLatin1(kSignature);
}

QString local(const QByteArray& bytes)
{
    return QFile::decodeName(bytes);
}

void logLine(const char* format, const QByteArray& arg)
{
    qDebug().noquote() << QString::asprintf(format, arg.constData());
}

// Broken-down local time of the file's (or folder's) modification time.
tm_zip entryTime(const QByteArray& localPath)
{
    QByteArray path = localPath;
    if (path.endsWith('/'))
        path.chop(1);
    const QFileInfo info(QFile::decodeName(path));
    // Time value 0 when the time cannot be read.
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const QDateTime local = (modified.isValid() ? modified : QDateTime::fromSecsSinceEpoch(0)).toLocalTime();
    tm_zip z {};
    z.tm_sec = uInt(local.time().second());
    z.tm_min = uInt(local.time().minute());
    z.tm_hour = uInt(local.time().hour());
    z.tm_mday = uInt(local.date().day());
    z.tm_mon = uInt(local.date().month() - 1);
    z.tm_year = uInt(local.date().year() - 1900);
    return z;
}

// Read-only means the owner may not write it, whoever runs us.
bool readOnly(const QByteArray& localPath)
{
    const QFileInfo info(QFile::decodeName(localPath));
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

} // namespace

WvMiniZip::WvMiniZip(QObject* parent)
    : QObject(parent)
{
}

WvMiniZip::~WvMiniZip() = default;

QByteArray WvMiniZip::entryName(const QByteArray& prefix, const QByteArray& localPath, bool exclude, bool* pathError)
{
    int common = 0;
    while (common < prefix.size() && common < localPath.size() && prefix[common] == localPath[common])
        ++common;
    QByteArray rest = localPath.mid(common);
    if (pathError)
        *pathError = false;
    if (rest.startsWith("media/emmc/")) {
        qDebug() << "savefilenameinzip" << rest;
    } else if (rest.startsWith("emmc/")) {
        rest.prepend("media/");
    } else if (rest.startsWith("/emmc/")) {
        rest.prepend("media");
    } else if (pathError) {
        *pathError = true;
    }
    int lead = 0;
    while (lead < rest.size() && (rest[lead] == '/' || rest[lead] == '\\'))
        ++lead;
    rest.remove(0, lead);
    if (exclude) {
        const int slash = qMax(rest.lastIndexOf('/'), rest.lastIndexOf('\\'));
        if (slash >= 0)
            rest = rest.mid(slash + 1);
    }
    return rest;
}

int WvMiniZip::compress(const QString& zipName, const QStringList& files, int mode, int level, bool exclude)
{
    m_failed = 0;
    const QString partition = QDir::cleanPath(WvFileIO::rootFolder() + QStringLiteral("UserPartition_Root"));
    QDir().mkpath(partition);
    QDir::setCurrent(partition);
    QByteArray prefix = QFile::encodeName(QFileInfo(partition).absoluteFilePath());
    if (!prefix.endsWith('/'))
        prefix += '/';
    std::memset(rootPrefix, 0, sizeof rootPrefix);
    if (prefix.size() < int(sizeof rootPrefix))
        std::memcpy(rootPrefix, prefix.constData(), size_t(prefix.size()));

    overwriteMode = (mode < 0 || mode > 2) ? 0 : mode;
    compressLevel = (level < -1 || level > 9) ? -1 : level;
    excludePath = exclude;

    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBufferSize]);
    if (!buffer) {
        qDebug() << "Error allocating memory\n";
        showDataManagerMessage(QStringLiteral("Error allocating memory in : ") + sig() + QStringLiteral(" 297"));
        return ZIP_INTERNALERROR;
    }

    if (overwriteMode == 2 && !QFileInfo::exists(zipName))
        overwriteMode = 0;

    // Absolute, so that the current folder never decides where it goes; never cut.
    QByteArray archive = QFile::encodeName(QFileInfo(zipName).absoluteFilePath());
    if (!zipName.contains(QLatin1Char('.')))
        archive += ".zip";

    zipFile zf = zipOpen64(archive.constData(), overwriteMode == 2 ? APPEND_STATUS_ADDINZIP : APPEND_STATUS_CREATE);
    if (zf) {
        logLine("creating %s\n", archive);
    } else {
        logLine("error opening %s\n", archive);
        showDataManagerMessage(QStringLiteral("Error opening : ") + local(archive) + QStringLiteral(" in : ") + sig()
                               + QStringLiteral(" 346"));
        ++m_failed;
    }

    const QByteArray keptPrefix(rootPrefix);
    for (const QString& element : files) {
        const QByteArray path = QFile::encodeName(element);
        zip_fileinfo zi {};
        zi.tmz_date = entryTime(path);
        zi.dosDate = 0;
        zi.internal_fa = 0;
        zi.external_fa = readOnly(path) ? 1 : 0;

        int zip64 = 0;
        {
            QFile probe(QFile::decodeName(path));
            if (probe.open(QIODevice::ReadOnly) && probe.size() >= kZip64Limit)
                zip64 = 1;
        }

        bool pathError = false;
        const QByteArray name = entryName(keptPrefix, path, excludePath, &pathError);
        if (pathError) {
            showDataManagerMessage(QStringLiteral("compress") + QStringLiteral(" line:") + QString::number(458)
                                   + QStringLiteral("\n\npath error:\n") + local(name));
        }

        const int method = compressLevel != 0 ? Z_DEFLATED : 0;
        int err = zf ? zipOpenNewFileInZip4_64(zf, name.constData(), &zi, nullptr, 0, nullptr, 0, nullptr, method,
                                               compressLevel, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0,
                                               0, 0, zip64)
                     : ZIP_PARAMERROR;
        if (err != ZIP_OK) {
            logLine("error in opening %s in zipfile\n", path);
            showDataManagerMessage(QStringLiteral("Error opening : ") + local(path) + QStringLiteral(" in : ") + sig()
                                   + QStringLiteral(" 501") + QStringLiteral(" err: ") + QString::number(err));
            ++m_failed;
            continue;
        }

        // A folder path is the designed empty entry: the open fails, the entry stays empty.
        const bool folder = path.endsWith('/') || QFileInfo(QFile::decodeName(path)).isDir();
        FILE* fin = folder ? nullptr : std::fopen(path.constData(), "rb");
        if (!fin) {
            logLine("error in opening %s for reading\n", path);
            if (!folder)
                ++m_failed;
            continue;
        }
        bool written = true;
        for (;;) {
            const size_t n = std::fread(buffer.get(), 1, kBufferSize, fin);
            if (n == 0) {
                if (std::ferror(fin))
                    written = false;
                break;
            }
            err = zipWriteInFileInZip(zf, buffer.get(), unsigned(n));
            if (err < 0) {
                logLine("error in writing %s in the zipfile\n", path);
                showDataManagerMessage(QStringLiteral("Error writing : ") + local(path) + QStringLiteral(" in : ")
                                       + sig() + QStringLiteral(" 536") + QStringLiteral(" err: ")
                                       + QString::number(err));
                written = false;
                break;
            }
        }
        std::fclose(fin);
        if (!written) {
            ++m_failed;
            continue;
        }
        err = zipCloseFileInZip(zf);
        if (err != ZIP_OK) {
            logLine("error in closing %s in the zipfile\n", path);
            showDataManagerMessage(QStringLiteral("Error in ") + sig() + QStringLiteral(" 559")
                                   + QStringLiteral(" err: ") + QString::number(err));
            ++m_failed;
        }
    }

    const int closed = zf ? zipClose(zf, nullptr) : ZIP_PARAMERROR;
    if (closed != ZIP_OK) {
        logLine("error in closing %s\n", archive);
        showDataManagerMessage(QStringLiteral("Error closing in ") + sig() + QStringLiteral(" 569")
                               + QStringLiteral(" err: ") + QString::number(closed));
        ++m_failed;
    }
    return m_failed ? 1 : 0;
}
