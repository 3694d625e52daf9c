#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Packs folders into ZIP archives and unpacks them, through WvMiniZip and WvMiniUnz.
class WvFolderCompressor : public QObject
{
    Q_OBJECT
public:
    explicit WvFolderCompressor(QObject* parent = nullptr);
    ~WvFolderCompressor() override;

    // Packs the tree below folder into a new archive: depth first, in each folder
    // its subfolders, then its files (name order, case ignored); hidden entries
    // are left out and an empty folder becomes "path/". False when the folder is
    // missing or an element failed.
    bool compressFolder(QString folder, QString zipPath);
    // Adds one file to an existing archive.
    bool appendFileToZipFile(QString file, QString zipPath);
    // Unpacks every entry of zipPath below folder (created when missing), over
    // files of the same name; other files stay. The current directory is left in
    // folder. Entries that would land outside folder (absolute names, "..",
    // backslashes, drive letters, symbolic links) are skipped and make the
    // result false, as does any damage to the archive.
    bool uncompressToFolder(QString zipPath, QString folder);

    const QStringList& paths() const { return m_paths; }

private:
    void collect(const QString& folder);

    QStringList m_paths;
};
