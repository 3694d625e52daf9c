#include "app/rootfolder.h"

#include "library/wvfileio.h"
#include "library/wvfoldercompressor.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const char* const kBuiltInArchive = ":/remoteresources/library.zip";
const char* const kBuiltInNotice = ":/remoteresources/root_is_a_system_folder.txt";

// Makes a file writable for its owner and deletes it; an absent file is no error.
void forceRemove(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    if (!info.isSymLink())
        QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner);
    QFile file(path);
    if (!file.remove())
        qWarning() << "refreshRootFolder: cannot delete" << path << file.errorString();
}

void addFileLine(QByteArray& stamp, const QString& name, const QFileInfo& info)
{
    stamp += name.toUtf8() + '\t' + QByteArray::number(info.size()) + '\t'
        + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
}

// What the last unpack left: the built-in archive, its copy and every file below
// "library/". Any difference (a new build, an edited or removed file) unpacks again,
// so the folder always ends as a full unpack would leave it.
QByteArray libraryStamp(const QString& zipCopy, const QString& systemRoot)
{
    QByteArray stamp;
    addFileLine(stamp, QString::fromLatin1(kBuiltInArchive), QFileInfo(QString::fromLatin1(kBuiltInArchive)));
    const QFileInfo copy(zipCopy);
    if (!copy.isFile())
        return {};
    addFileLine(stamp, QStringLiteral("library.zip"), copy);
    const QString library = systemRoot + QStringLiteral("/library");
    if (!QFileInfo(library).isDir())
        return {};
    QStringList names;
    QDirIterator it(library, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(it.next());
    names.sort();
    for (const QString& name : std::as_const(names))
        addFileLine(stamp, name.mid(systemRoot.size()), QFileInfo(name));
    return stamp;
}

QByteArray readStamp(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void refreshRootFolder()
{
    WvFileIO fileIo(nullptr, 0, 0, 1);
    WvFolderCompressor compressor;
    const QString root = fileIo.rootPath;

    const QString zipCopy = root + QStringLiteral("library.zip");
    const QString systemRoot = root + QStringLiteral("SystemPartition_Root");
    // Unpacking takes most of the refresh; skip it when nothing changed since the last one.
    const QString stampPath = zipCopy + QStringLiteral(".stamp");
    const QByteArray stamp = readStamp(stampPath);
    bool stampAfterwards = false;
    if (!stamp.isEmpty() && stamp == libraryStamp(zipCopy, systemRoot)) {
        QDir::setCurrent(systemRoot);
    } else {
        forceRemove(stampPath);
        // A fresh copy; the copy keeps the resource's read-only permission.
        forceRemove(zipCopy);
        QFile archive(QString::fromLatin1(kBuiltInArchive));
        const bool copied = archive.copy(zipCopy);
        if (!copied)
            qWarning() << "refreshRootFolder: cannot copy the library archive to" << zipCopy
                       << archive.errorString();

        QDir::setCurrent(systemRoot); // fails on the first start, before unpacking creates it

        const bool unpacked = compressor.uncompressToFolder(zipCopy, systemRoot + QLatin1Char('/'));
        if (!unpacked)
            qWarning() << "refreshRootFolder: the library archive was not fully unpacked";
        stampAfterwards = copied && unpacked;
    }

    qDebug() << root;

    // Preset snapshots of earlier formats would show up beside the current ones.
    static const char* const oldPresets[] = {
        "/library/snapshot/preset/XA24/P001_00_Initial Data.snp",
        "/library/snapshot/preset/XA16/P001_00_Initial Data.snp",
        "/library/snapshot/preset/XA24/P001_00_Initial Data.snp2",
        "/library/snapshot/preset/XA16/P001_00_Initial Data.snp2",
    };
    for (const char* oldPreset : oldPresets)
        forceRemove(systemRoot + QString::fromLatin1(oldPreset));

    const QByteArray fresh = stampAfterwards ? libraryStamp(zipCopy, systemRoot) : QByteArray();
    if (!fresh.isEmpty()) {
        QFile out(stampPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(fresh) != fresh.size())
            qWarning() << "refreshRootFolder: cannot write" << stampPath << out.errorString();
    }

    const QString notice = QDir::cleanPath(root + QStringLiteral("../ATTENTION_root_is_a_System_Folder.txt"));
    if (!QFileInfo::exists(notice) && !QFileInfo(notice).isSymLink()) {
        QFile source(QString::fromLatin1(kBuiltInNotice));
        if (!source.copy(notice))
            qWarning() << "refreshRootFolder: cannot write the notice" << notice << source.errorString();
    }
}
