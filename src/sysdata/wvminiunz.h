#pragma once

#include <QObject>
#include <QString>

#include <unzip.h>

// Unpacks ZIP archives (all-system-data packages and the built-in library
// archive) below a target folder. Nothing is ever written outside it.
class WvMiniUnz : public QObject
{
    Q_OBJECT
public:
    // Caps for every archive; packages are refused whole beyond them.
    static constexpr quint64 kMaxEntries = 4096;
    static constexpr quint64 kMaxEntrySize = quint64(32) << 20;
    static constexpr quint64 kMaxTotalSize = quint64(256) << 20;
    static constexpr int kMaxNameBytes = 255;

    explicit WvMiniUnz(QObject* parent = nullptr);
    ~WvMiniUnz() override;

    // 0 when every entry was unpacked, 1 when the archive cannot be opened or the
    // target not entered, 2 when an entry failed or was refused.
    int uncompress(const QString& zipName, const QString& target);
    // The 14 characters after "media/emmc/dt" of the marker entry, or "".
    QString archiveTimestamp(const QString& zipName);

    int do_extract(unzFile uf, int opt_extract_without_path, int opt_overwrite, const char* password);
    int do_extract_currentfile(unzFile uf, const int* popt_extract_without_path, int* popt_overwrite,
                               const char* password);

    // Checks an all-system-data package's central directory before anything is
    // written: every refusal is logged with the entry and its reason. True when
    // the package may be unpacked.
    static bool checkPackage(const QString& zipName);

    int failedEntries() const { return m_failed; }

private:
    qint32 extractWithoutPath = 0;
    qint32 overwriteExisting = 1;
    qint32 changeIntoTarget = 1;
    QString targetFolder;

    QString m_target;          // absolute, without trailing "/"
    QString m_canonicalTarget; // the same with links resolved
    quint64 m_totalWritten = 0;
    int m_failed = 0;
};
