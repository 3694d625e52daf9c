// The archive writer: the entry form, the name mapping and its edge cases.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <cstdlib>

#include "debuglines.h"
#include "library/wvfileio.h"
#include "qmlwarningguard.h"
#include "sysdata/wvminizip.h"
#include "ziptesthelpers.h"

using namespace ziptest;

class TstWvMiniZip : public QObject
{
    Q_OBJECT

    QString m_partition;
    QString m_emmc;
    QString m_out;
    QString m_startDir;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        m_startDir = QDir::currentPath();
        m_partition = QDir::cleanPath(WvFileIO::rootFolder() + "UserPartition_Root");
        m_emmc = m_partition + "/media/emmc";
        m_out = m_partition + "/all_system_data";
    }

    void init()
    {
        QDir(m_partition).removeRecursively();
        QVERIFY(QDir().mkpath(m_emmc + "/library"));
        QVERIFY(QDir().mkpath(m_out));
    }

    void cleanup() { QDir::setCurrent(m_startDir); }

    void emptyFolderEntryForm()
    {
        const QString folder = m_emmc + "/library/eq/user01";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(setTime(folder, QDateTime(QDate(2025, 3, 5), QTime(9, 7, 6), Qt::UTC)));
        const QString archive = m_out + "/a.asd7";
        DebugLines lines;
        WvMiniZip zip;
        QCOMPARE(zip.compress(archive, { folder + "/" }, 0, -1, false), 0);
        QCOMPARE(lines.count("error in opening " + QFile::encodeName(folder + "/") + " for reading"), 1);

        const QByteArray bytes = readAll(archive);
        const QByteArray local = QByteArray::fromHex("504B0304140000000800E348655A0000000002000000000000001D000000");
        const QByteArray name("media/emmc/library/eq/user01/");
        QCOMPARE(bytes.left(30).toHex(' '), local.toHex(' '));
        QCOMPARE(bytes.mid(30, 29), name);
        QCOMPARE(bytes.mid(59, 2).toHex(), QByteArray("0300"));
        const int central = bytes.indexOf("PK\x01\x02");
        QVERIFY(central > 0);
        QCOMPARE(bytes.mid(central, 16).toHex(' '),
                 QByteArray::fromHex("504B01020000140000000800E348655A").toHex(' '));
        const QList<EntryInfo> list = entries(archive);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].crc, 0ul);
        QCOMPARE(list[0].compressedSize, 2u);
        QCOMPARE(list[0].size, 0u);
    }

    void readOnlyTravelsAsAttributeOne()
    {
        const QString locked = m_emmc + "/library/eq/user01/locked.eql";
        const QString open = m_emmc + "/library/eq/user01/open.eql";
        QVERIFY(writeFile(locked, "L"));
        QVERIFY(writeFile(open, "O"));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        WvMiniZip zip;
        QCOMPARE(zip.compress(m_out + "/a.asd7", { locked, open }, 0, -1, false), 0);
        const QList<EntryInfo> list = entries(m_out + "/a.asd7");
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].externalAttributes, 1ul);
        QCOMPARE(list[1].externalAttributes, 0ul);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void nameMapping_data()
    {
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<bool>("exclude");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("pathError");
        QTest::newRow("image") << QByteArray("media/emmc/all_sys_data.bin") << false
                               << QByteArray("media/emmc/all_sys_data.bin") << false;
        QTest::newRow("folder") << QByteArray("media/emmc/library/eq/user01/") << false
                                << QByteArray("media/emmc/library/eq/user01/") << false;
        QTest::newRow("emmc/") << QByteArray("emmc/all_sys_data.bin") << false
                               << QByteArray("media/emmc/all_sys_data.bin") << false;
        QTest::newRow("/emmc/") << QByteArray("/emmc/library/eq/user01/") << false
                                << QByteArray("media/emmc/library/eq/user01/") << false;
        QTest::newRow("elsewhere") << QByteArray("all_system_data/backup.asd7") << false
                                   << QByteArray("all_system_data/backup.asd7") << true;
        QTest::newRow("exclude path") << QByteArray("media/emmc/library/eq/user01/x.eql") << true
                                      << QByteArray("x.eql") << false;
    }

    void nameMapping()
    {
        QFETCH(QByteArray, rest);
        QFETCH(bool, exclude);
        QFETCH(QByteArray, name);
        QFETCH(bool, pathError);
        // A rest that begins with "/" is what an unusable (empty) prefix leaves.
        const QByteArray prefix = rest.startsWith('/') ? QByteArray() : QByteArray("/home/u/root/UserPartition_Root/");
        const QByteArray local = prefix + rest;
        bool error = false;
        QCOMPARE(WvMiniZip::entryName(prefix, local, exclude, &error), name);
        QCOMPARE(error, pathError);
    }

    void edgeCases()
    {
        const QString a = m_emmc + "/a.bin";
        QVERIFY(writeFile(a, QByteArray(5000, 'a')));
        WvMiniZip zip;

        // No "." in the name: ".zip" is added, relative to the user partition.
        QCOMPARE(zip.compress("backup", { a }, 0, -1, false), 0);
        QVERIFY(QFile::exists(m_partition + "/backup.zip"));
        QCOMPARE(QDir::currentPath(), QFileInfo(m_partition).canonicalFilePath());

        // Mode 2 on a missing archive creates it; then it adds, duplicates included.
        const QString added = m_out + "/added.asd7";
        QCOMPARE(zip.compress(added, { a }, 2, -1, false), 0);
        QCOMPARE(zip.compress(added, { a }, 2, -1, false), 0);
        QCOMPARE(names(added), (QList<QByteArray> { "media/emmc/a.bin", "media/emmc/a.bin" }));

        // Mode 5 acts as 0 (replaces), level 12 as the default, level 0 stores.
        QCOMPARE(zip.compress(added, { a }, 5, 12, false), 0);
        QCOMPARE(entries(added).size(), 1);
        QCOMPARE(entries(added)[0].method, 8ul);
        QCOMPARE(zip.compress(added, { a, a }, 0, 0, false), 0);
        QCOMPARE(entries(added).size(), 2);
        QCOMPARE(entries(added)[0].method, 0ul);

        // An empty list gives an archive without entries.
        QCOMPARE(zip.compress(added, {}, 0, -1, false), 0);
        QVERIFY(QFile::exists(added));
        QCOMPARE(entries(added).size(), 0);
    }

    void outsideThePartitionIsStillWritten()
    {
        QTemporaryDir elsewhere;
        const QString file = elsewhere.path() + "/loose.txt";
        QVERIFY(writeFile(file, "x"));
        WvMiniZip zip;
        QCOMPARE(zip.compress(m_out + "/a.asd7", { file }, 0, -1, false), 0);
        const QList<QByteArray> list = names(m_out + "/a.asd7");
        QCOMPARE(list.size(), 1);
        QVERIFY(list[0].endsWith("loose.txt"));
        QVERIFY(!list[0].startsWith('/'));
    }

    // Failures are told to the caller; every element still gets its turn.
    void failuresAreReported()
    {
        const QString a = m_emmc + "/a.bin";
        QVERIFY(writeFile(a, "a"));
        WvMiniZip zip;
        DebugLines lines;
        QCOMPARE(zip.compress(m_out + "/missing-folder/x.asd7", { a, a }, 0, -1, false), 1);
        QCOMPARE(lines.count("error in opening " + QFile::encodeName(a) + " in zipfile"), 2);
        QCOMPARE(zip.failedElements(), 4); // the archive, two elements and the close

        QCOMPARE(zip.compress(m_out + "/b.asd7", { a, m_emmc + "/none.bin" }, 0, -1, false), 1);
        QCOMPARE(names(m_out + "/b.asd7").size(), 2);
    }
};

AURIVOX_TEST_MAIN(TstWvMiniZip)
#include "tst_wvminizip.moc"
