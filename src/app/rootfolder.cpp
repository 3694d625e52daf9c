#include "app/rootfolder.h"

#include "library/wvfileio.h"
#include "library/wvfoldercompressor.h"

#include <QDebug>
#include <QDir>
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

} // namespace

void refreshRootFolder()
{
    WvFileIO fileIo(nullptr, 0, 0, 1);
    WvFolderCompressor compressor;
    const QString root = fileIo.rootPath;

    // A fresh copy every start; the copy keeps the resource's read-only permission.
    const QString zipCopy = root + QStringLiteral("library.zip");
    forceRemove(zipCopy);
    QFile archive(QString::fromLatin1(kBuiltInArchive));
    if (!archive.copy(zipCopy))
        qWarning() << "refreshRootFolder: cannot copy the library archive to" << zipCopy
                   << archive.errorString();

    const QString systemRoot = root + QStringLiteral("SystemPartition_Root");
    QDir::setCurrent(systemRoot); // fails on the first start, before unpacking creates it

    if (!compressor.uncompressToFolder(zipCopy, systemRoot + QLatin1Char('/')))
        qWarning() << "refreshRootFolder: the library archive was not fully unpacked";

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

    const QString notice = QDir::cleanPath(root + QStringLiteral("../ATTENTION_root_is_a_System_Folder.txt"));
    if (!QFileInfo::exists(notice) && !QFileInfo(notice).isSymLink()) {
        QFile source(QString::fromLatin1(kBuiltInNotice));
        if (!source.copy(notice))
            qWarning() << "refreshRootFolder: cannot write the notice" << notice << source.errorString();
    }
}
