#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Packs and unpacks folders as ZIP archives.
class WvFolderCompressor : public QObject
{
    Q_OBJECT
public:
    explicit WvFolderCompressor(QObject* parent = nullptr);
    ~WvFolderCompressor() override;

    // Unpacks every entry of zipPath below folder (created when missing), over
    // files of the same name; other files stay. The current directory is left in
    // folder. Entries that would land outside folder (absolute names, "..",
    // backslashes, drive letters, symbolic links) are skipped and make the
    // result false, as does any damage to the archive.
    bool uncompressToFolder(QString zipPath, QString folder);

    const QStringList& paths() const { return m_paths; }

private:
    QStringList m_paths;
};
