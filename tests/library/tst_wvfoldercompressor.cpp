#include "library/wvfoldercompressor.h"

#include "qmlwarningguard.h"
#include "../sysdata/ziptesthelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>
#include <zlib.h>

using ziptest::filesBelow;
using ziptest::readAll;
using ziptest::writeFile;

namespace {

struct Entry
{
    QByteArray name;
    QByteArray data;
    uint unixMode = 0; // file type and permission bits; 0: a plain file made elsewhere
    bool stored = false;
};

} // namespace

Q_DECLARE_METATYPE(QList<Entry>)

namespace {

bool writeZip(const QString& path, const QList<Entry>& entries)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = true;
    for (const Entry& e : entries) {
        zip_fileinfo zi {};
        zi.external_fa = uLong(e.unixMode) << 16;
        const uLong madeBy = e.unixMode ? ((3u << 8) | 20u) : 20u;
        const int method = e.stored ? 0 : Z_DEFLATED;
        ok = ok
            && zipOpenNewFileInZip4_64(zf, e.name.constData(), &zi, nullptr, 0, nullptr, 0, nullptr,
                                       method, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8,
                                       Z_DEFAULT_STRATEGY, nullptr, 0, madeBy, 0, 0)
                == ZIP_OK
            && zipWriteInFileInZip(zf, e.data.constData(), unsigned(e.data.size())) == ZIP_OK
            && zipCloseFileInZip(zf) == ZIP_OK;
    }
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

} // namespace

class TstWvFolderCompressor : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* m_tmp = nullptr;
    QString m_base;   // holds the archive, the target and a sibling that must stay empty
    QString m_target;
    QString m_zip;
    QString m_startDir;

private slots:
    void initTestCase() { m_startDir = QDir::currentPath(); }

    void init()
    {
        m_tmp = new QTemporaryDir;
        QVERIFY(m_tmp->isValid());
        m_base = QFileInfo(m_tmp->path()).canonicalFilePath();
        m_target = m_base + "/target";
        m_zip = m_base + "/archive.zip";
        QVERIFY(QDir().mkpath(m_base + "/outside"));
    }

    void cleanup()
    {
        QDir::setCurrent(m_startDir);
        delete m_tmp;
        m_tmp = nullptr;
    }

    void unpacksOverExistingFilesAndKeepsOthers()
    {
        QVERIFY(writeFile(m_target + "/keep.txt", "mine"));
        QVERIFY(writeFile(m_target + "/dir/sub/file.txt", "old"));
        QVERIFY(QFile::setPermissions(m_target + "/dir/sub/file.txt", QFileDevice::ReadOwner));
        QVERIFY(writeZip(m_zip, { { "dir/", {}, 040755 },
                                  { "dir/sub/file.txt", "new contents" },
                                  { "emptydir/", {}, 040755 },
                                  { "dir/stored.bin", QByteArray(100000, 'x'), 0, true } }));

        WvFolderCompressor compressor;
        QVERIFY(compressor.paths().isEmpty());
        QVERIFY(compressor.uncompressToFolder(m_zip, m_target));

        QCOMPARE(readAll(m_target + "/dir/sub/file.txt"), QByteArray("new contents"));
        QCOMPARE(readAll(m_target + "/dir/stored.bin"), QByteArray(100000, 'x'));
        QCOMPARE(readAll(m_target + "/keep.txt"), QByteArray("mine"));
        QVERIFY(QFileInfo(m_target + "/emptydir").isDir());
        QCOMPARE(QDir::currentPath(), m_target);
        QVERIFY(filesBelow(m_base + "/outside").isEmpty());
    }

    void relativePathsAndTrailingSlash()
    {
        // The archive path is relative to the directory current at the call.
        QVERIFY(writeZip(m_zip, { { "a.txt", "A" } }));
        QVERIFY(QDir::setCurrent(m_base));
        WvFolderCompressor compressor;
        QVERIFY(compressor.uncompressToFolder("archive.zip", "target/deeper/"));
        QCOMPARE(readAll(m_target + "/deeper/a.txt"), QByteArray("A"));
        QCOMPARE(QDir::currentPath(), m_target + "/deeper");
    }

    void missingArchiveOrFolder()
    {
        WvFolderCompressor compressor;
        QVERIFY(!compressor.uncompressToFolder(m_base + "/none.zip", m_target));
        QVERIFY(!QFileInfo::exists(m_target));

        QVERIFY(writeZip(m_zip, { { "a.txt", "A" } }));
        QVERIFY(writeFile(m_base + "/blocker", "a file where a folder should go"));
        QVERIFY(!compressor.uncompressToFolder(m_zip, m_base + "/blocker/target"));
    }

    void unsafeEntriesAreSkipped_data()
    {
        QTest::addColumn<QList<Entry>>("bad");
        QTest::addColumn<QStringList>("extra"); // further files expected below the target
        QTest::addColumn<QString>("linkOnDisk"); // made in the target before, pointing outside

        QTest::newRow("parent") << QList<Entry> { { "../escaped.txt", "x" } } << QStringList() << QString();
        QTest::newRow("nested parent") << QList<Entry> { { "sub/../../escaped.txt", "x" } } << QStringList() << QString();
        QTest::newRow("parent into sibling")
            << QList<Entry> { { "../outside/escaped.txt", "x" } } << QStringList() << QString();
        QTest::newRow("absolute") << QList<Entry> { { "/outside-abs.txt", "x" } } << QStringList() << QString();
        QTest::newRow("backslash") << QList<Entry> { { "..\\escaped.txt", "x" }, { "a\\b", "x" } }
                                   << QStringList() << QString();
        QTest::newRow("drive letter") << QList<Entry> { { "C:/escaped.txt", "x" }, { "C:x", "x" } }
                                      << QStringList() << QString();
        QTest::newRow("symlink") << QList<Entry> { { "link", "../outside", 0120777 } } << QStringList() << QString();
        // The refused link leaves "link/" an ordinary folder inside the target.
        QTest::newRow("file through symlink")
            << QList<Entry> { { "link", "../outside", 0120777 }, { "link/evil.txt", "x" } }
            << QStringList { "target/link/evil.txt" } << QString();
        QTest::newRow("empty name") << QList<Entry> { { "", "x" } } << QStringList() << QString();
        // A link already on disk must not carry new folders or files outside.
        QTest::newRow("file below a linked folder")
            << QList<Entry> { { "linkdir/newsub/x", "x" } } << QStringList() << QStringLiteral("linkdir");
        QTest::newRow("folder below a linked folder")
            << QList<Entry> { { "linkdir/newsub/", {}, 040755 } } << QStringList() << QStringLiteral("linkdir");
        QTest::newRow("deep folder below a linked folder")
            << QList<Entry> { { "linkdir/a/b/c/", {}, 040755 }, { "linkdir/a/b/c/x", "x" } }
            << QStringList() << QStringLiteral("linkdir");
        QTest::newRow("file in a linked folder")
            << QList<Entry> { { "linkdir/evil.txt", "x" } } << QStringList() << QStringLiteral("linkdir");
        QTest::newRow("linked folder as a folder entry")
            << QList<Entry> { { "linkdir/", {}, 040755 } } << QStringList() << QStringLiteral("linkdir");
        QTest::newRow("link deeper in the target")
            << QList<Entry> { { "dir/linkdir/newsub/x", "x" }, { "dir/linkdir/newsub/", {}, 040755 } }
            << QStringList() << QStringLiteral("dir/linkdir");
    }

    void unsafeEntriesAreSkipped()
    {
        QFETCH(QList<Entry>, bad);
        QFETCH(QStringList, extra);
        QFETCH(QString, linkOnDisk);
        if (!linkOnDisk.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(m_target + "/" + linkOnDisk).absolutePath()));
            QVERIFY(QFile::link(m_base + "/outside", m_target + "/" + linkOnDisk));
        }
        // An absolute name pointing into this test's own folder.
        for (Entry& e : bad) {
            if (e.name.startsWith("/"))
                e.name = QFile::encodeName(m_base + "/outside") + e.name;
        }
        QList<Entry> entries { { "dir/sub/good.txt", "good" } };
        entries += bad;
        entries.append(Entry { "after.txt", "after" });
        QVERIFY(writeZip(m_zip, entries));

        WvFolderCompressor compressor;
        QVERIFY(!compressor.uncompressToFolder(m_zip, m_target));

        QSet<QString> expected { "archive.zip", "target/dir/sub/good.txt", "target/after.txt" };
        for (const QString& e : extra)
            expected.insert(e);
        QCOMPARE(filesBelow(m_base), expected);
        QCOMPARE(readAll(m_target + "/after.txt"), QByteArray("after"));
        // Not even an empty folder outside.
        QCOMPARE(QDir(m_base + "/outside").entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void linksOnDiskAreNotFollowed()
    {
        QVERIFY(QDir().mkpath(m_target));
        QVERIFY(writeFile(m_base + "/outside/victim.txt", "victim"));
        QVERIFY(QFile::link(m_base + "/outside", m_target + "/linkdir"));
        QVERIFY(QFile::link(m_base + "/outside/victim.txt", m_target + "/linked.txt"));

        // A file over a link replaces the link, never what it points to.
        QVERIFY(writeZip(m_zip, { { "linked.txt", "from archive" } }));
        WvFolderCompressor compressor;
        QVERIFY(compressor.uncompressToFolder(m_zip, m_target));
        QCOMPARE(readAll(m_base + "/outside/victim.txt"), QByteArray("victim"));
        QVERIFY(!QFileInfo(m_target + "/linked.txt").isSymLink());
        QCOMPARE(readAll(m_target + "/linked.txt"), QByteArray("from archive"));

        // A file inside a linked folder would land outside the target.
        QVERIFY(writeZip(m_zip, { { "linkdir/evil.txt", "x" }, { "linkdir/victim.txt", "x" } }));
        QVERIFY(!compressor.uncompressToFolder(m_zip, m_target));
        QCOMPARE(filesBelow(m_base + "/outside"), QSet<QString> { "victim.txt" });
        QCOMPARE(readAll(m_base + "/outside/victim.txt"), QByteArray("victim"));

        // Nor may the folders an entry needs be made through the link.
        QVERIFY(writeZip(m_zip, { { "linkdir/made/evil.txt", "x" }, { "linkdir/folder/", "" } }));
        QVERIFY(!compressor.uncompressToFolder(m_zip, m_target));
        QCOMPARE(QDir(m_base + "/outside").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList { "victim.txt" });
    }

    void damagedArchives_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        // init() does not run for data functions.
        QTemporaryDir tmp;
        const QString zip = tmp.filePath("good.zip");
        QVERIFY(writeZip(zip, { { "dir/file.txt", QByteArray(4000, 'y') } }));
        const QByteArray good = readAll(zip);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray(3000, '\x5a');
        QTest::newRow("local header only") << good.left(40);
        QTest::newRow("cut before the directory") << good.left(good.size() / 2);
        const int dir = good.lastIndexOf("PK\x01\x02");
        const int end = good.lastIndexOf("PK\x05\x06");
        QTest::newRow("directory cut short") << good.left(dir + 20) + good.mid(end);
        QByteArray noEnd = good;
        noEnd.replace(noEnd.lastIndexOf("PK\x05\x06"), 4, "XXXX");
        QTest::newRow("end record destroyed") << noEnd;
    }

    void damagedArchives()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeFile(m_zip, bytes));
        QVERIFY(writeFile(m_target + "/dir/file.txt", "old"));

        WvFolderCompressor compressor;
        QVERIFY(!compressor.uncompressToFolder(m_zip, m_target));
        QCOMPARE(readAll(m_target + "/dir/file.txt"), QByteArray("old"));
    }

    void corruptDataLeavesOldFile()
    {
        // A stored entry with one changed data byte fails its checksum.
        const QByteArray data(5000, 'd');
        QVERIFY(writeZip(m_zip, { { "dir/file.txt", data, 0, true } }));
        QByteArray bytes = readAll(m_zip);
        const int at = bytes.indexOf(data.left(64));
        QVERIFY(at > 0);
        bytes[at + 100] = 'e';
        QVERIFY(writeFile(m_zip, bytes));
        QVERIFY(writeFile(m_target + "/dir/file.txt", "old"));

        WvFolderCompressor compressor;
        QVERIFY(!compressor.uncompressToFolder(m_zip, m_target));
        QCOMPARE(readAll(m_target + "/dir/file.txt"), QByteArray("old"));
        QCOMPARE(filesBelow(m_target), QSet<QString> { "dir/file.txt" });
    }

    void everySingleByteDamage()
    {
        // No damage anywhere in the archive may crash, hang or write outside the target.
        QVERIFY(writeZip(m_zip, { { "dir/", {}, 040755 },
                                  { "dir/a.txt", "alpha alpha alpha" },
                                  { "b.bin", QByteArray(300, 'b'), 0, true } }));
        const QByteArray good = readAll(m_zip);
        WvFolderCompressor compressor;
        for (int i = 0; i < good.size(); ++i) {
            for (char mask : { char(0x01), char(0xff) }) {
                QByteArray bytes = good;
                bytes[i] = char(bytes[i] ^ mask);
                QVERIFY(writeFile(m_zip, bytes));
                compressor.uncompressToFolder(m_zip, m_target);
                QDir::setCurrent(m_base);
                const QSet<QString> outside = filesBelow(m_base) - QSet<QString> { "archive.zip" };
                for (const QString& f : outside)
                    QVERIFY2(f.startsWith("target/"), qPrintable(QString("byte %1: %2").arg(i).arg(f)));
                QVERIFY(QDir(m_target).removeRecursively());
            }
        }
    }
};


AURIVOX_TEST_MAIN(TstWvFolderCompressor)
#include "tst_wvfoldercompressor.moc"
