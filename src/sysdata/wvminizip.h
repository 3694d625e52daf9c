#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Writes local files below the user partition folder into a ZIP archive, one
// entry per path, named by the path relative to that folder.
class WvMiniZip : public QObject
{
    Q_OBJECT
public:
    explicit WvMiniZip(QObject* parent = nullptr);
    ~WvMiniZip() override;

    // Mode 0/1 creates the archive, 2 adds to it. 0 when every element went in,
    // 1 when one failed (each failure is logged and shown), -104 without a buffer.
    int compress(const QString& zipName, const QStringList& files, int overwriteMode, int level,
                 bool excludePath);

    // Entry name of a local path (both 8-bit) below rootPrefix; sets pathError
    // when the rest does not lead to "media/emmc/".
    static QByteArray entryName(const QByteArray& rootPrefix, const QByteArray& localPath, bool excludePath,
                                bool* pathError = nullptr);

    int failedElements() const { return m_failed; }

private:
    qint32 overwriteMode = 0;
    qint32 compressLevel = -1;
    bool excludePath = false;
    char rootPrefix[512] = {};
    int m_failed = 0;
};
