#include "wvfoldercompressor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "sysdata/wvminiunz.h"
#include "sysdata/wvminizip.h"

WvFolderCompressor::WvFolderCompressor(QObject* parent)
    : QObject(parent)
{
}

WvFolderCompressor::~WvFolderCompressor() = default;

void WvFolderCompressor::collect(const QString& folder)
{
    const QDir dir(folder);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order);
    const QStringList files = dir.entryList(QDir::Files, order);
    for (const QString& sub : subfolders)
        collect(dir.absoluteFilePath(sub));
    for (const QString& file : files)
        m_paths.append(dir.absoluteFilePath(file));
    if (subfolders.isEmpty() && files.isEmpty())
        m_paths.append(dir.absolutePath() + QLatin1Char('/'));
}

bool WvFolderCompressor::compressFolder(QString folder, QString zipPath)
{
    if (!QFileInfo(folder).isDir()) {
        qDebug() << "bool WvFolderCompressor::compressFolder(QString, QString)" << "no folder" << folder;
        return false;
    }
    m_paths.clear();
    collect(QDir(folder).absolutePath());
    for (int i = 0; i < m_paths.size(); ++i)
        qDebug() << i << m_paths.at(i);
    WvMiniZip zip;
    return zip.compress(zipPath, m_paths, 0, -1, false) == 0;
}

bool WvFolderCompressor::appendFileToZipFile(QString file, QString zipPath)
{
    const char* const signature = "bool WvFolderCompressor::appendFileToZipFile(QString, QString)";
    if (!QFileInfo::exists(file)) {
        qDebug() << signature << "err1";
        return false;
    }
    if (!QFileInfo::exists(zipPath)) {
        qDebug() << signature << "err2";
        return false;
    }
    WvMiniZip zip;
    if (zip.compress(zipPath, QStringList { file }, 2, -1, false) != 0) {
        qDebug() << signature << "err3";
        return false;
    }
    return true;
}

bool WvFolderCompressor::uncompressToFolder(QString zipPath, QString folder)
{
    // Both paths may be relative to the current directory, which changes below.
    const QFileInfo zipInfo(zipPath);
    if (!zipInfo.exists()) {
        qWarning() << "uncompressToFolder: archive not found" << zipPath;
        return false;
    }
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    if (!QDir().mkpath(target)) {
        qWarning() << "uncompressToFolder: cannot create folder" << folder;
        return false;
    }
    WvMiniUnz unz;
    return unz.uncompress(zipInfo.absoluteFilePath(), target) == 0;
}
