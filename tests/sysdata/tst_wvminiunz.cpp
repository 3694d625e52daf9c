// The archive reader: marker deletion, time stamps, read-only files, the
// package rules, and damaged copies of the built-in archives.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

#include "debuglines.h"
#include "library/wvfileio.h"
#include "qmlwarningguard.h"
#include "sysdata/wvminiunz.h"
#include "sysdata/wvminizip.h"
#include "ziptesthelpers.h"

using namespace ziptest;

Q_DECLARE_METATYPE(QList<ziptest::RawEntry>)

namespace {

const QByteArray kImage = QByteArray("RIFF") + QByteArray(200, 'i');

} // namespace

class TstWvMiniUnz : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_tmp = nullptr;
    QString m_base;
    QString m_target;
    QString m_startDir;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        m_startDir = QDir::currentPath();
    }

    void init()
    {
        m_tmp = new QTemporaryDir;
        m_base = QFileInfo(m_tmp->path()).canonicalFilePath();
        m_target = m_base + "/target";
        QVERIFY(QDir().mkpath(m_target));
    }

    void cleanup()
    {
        QDir::setCurrent(m_startDir);
        QDirIterator it(m_base, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        delete m_tmp;
    }

    void markerDeletion_data()
    {
        QTest::addColumn<QString>("archiveName");
        QTest::addColumn<bool>("markerStays");
        QTest::newRow("asd7") << "a.asd7" << false;
        QTest::newRow("ASD5") << "a.ASD5" << false;
        QTest::newRow("asd") << "a.asd" << false;
        QTest::newRow("zip") << "a.zip" << true;
    }

    void markerDeletion()
    {
        QFETCH(QString, archiveName);
        QFETCH(bool, markerStays);
        const QString emmc = m_target + "/media/emmc";
        QVERIFY(writeFile(emmc + "/dt1234567890123", ""));    // 13 digits
        QVERIFY(writeFile(emmc + "/dt1234567890123x", ""));   // 13 digits and a letter
        QVERIFY(writeFile(emmc + "/dt20200101000000", ""));   // left by an earlier load
        const QString archive = m_base + "/" + archiveName;
        QVERIFY(writeRaw(archive, { { "media/emmc/all_sys_data.bin", kImage }, { "media/emmc/dt20250305090703", {} } }));
        WvMiniUnz unz;
        QCOMPARE(unz.uncompress(archive, m_target), 0);
        QCOMPARE(QFile::exists(emmc + "/dt20250305090703"), markerStays);
        QCOMPARE(QFile::exists(emmc + "/dt20200101000000"), markerStays);
        QVERIFY(QFile::exists(emmc + "/dt1234567890123"));
        QVERIFY(QFile::exists(emmc + "/dt1234567890123x"));
        QCOMPARE(readAll(emmc + "/all_sys_data.bin"), kImage);
        QCOMPARE(QDir::currentPath(), m_target);
    }

    void zipSuffixFallback()
    {
        QVERIFY(writeRaw(m_base + "/backup.zip", { { "media/emmc/dt20250305090703", {} }, { "a.txt", "A" } }));
        WvMiniUnz unz;
        QCOMPARE(unz.archiveTimestamp(m_base + "/backup"), QString("20250305090703"));
        QCOMPARE(unz.uncompress(m_base + "/backup", m_target), 0);
        QCOMPARE(readAll(m_target + "/a.txt"), QByteArray("A"));
    }

    void archiveTimestamp_data()
    {
        QTest::addColumn<QList<RawEntry>>("list");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("none") << QList<RawEntry> { { "media/emmc/all_sys_data.bin", "x" } } << QString();
        QTest::newRow("letters") << QList<RawEntry> { { "media/emmc/dtabcdefghijklmn", {} } } << "abcdefghijklmn";
        QTest::newRow("13 and 15 passed over")
            << QList<RawEntry> { { "media/emmc/dt2025030509070", {} }, { "media/emmc/dt202503050907031", {} },
                                 { "media/emmc/dt20250305090703", {} } }
            << "20250305090703";
        QTest::newRow("first counts") << QList<RawEntry> { { "media/emmc/dt11111111111111", {} },
                                                           { "media/emmc/dt22222222222222", {} } }
                                      << "11111111111111";
        QTest::newRow("case matters") << QList<RawEntry> { { "MEDIA/emmc/dt11111111111111", {} } } << QString();
    }

    void archiveTimestamp()
    {
        QFETCH(QList<RawEntry>, list);
        QFETCH(QString, stamp);
        QVERIFY(writeRaw(m_base + "/a.asd7", list));
        WvMiniUnz unz;
        QCOMPARE(unz.archiveTimestamp(m_base + "/a.asd7"), stamp);
    }

    void archiveTimestampOfNoArchive()
    {
        QVERIFY(writeFile(m_base + "/a.asd7", "not a zip"));
        WvMiniUnz unz;
        DebugLines lines;
        QCOMPARE(unz.archiveTimestamp(m_base + "/a.asd7"), QString());
        QCOMPARE(unz.archiveTimestamp(QString()), QString());
        QCOMPARE(lines.count("Cannot open source file"), 2);
    }

    void foldersTimesAndReadOnly()
    {
        // Written by the writer from a real tree, so attributes and times are its own.
        const QString partition = QDir::cleanPath(WvFileIO::rootFolder() + "UserPartition_Root");
        QDir(partition).removeRecursively();
        const QString lib = partition + "/media/emmc/library/eq/user01";
        QVERIFY(QDir().mkpath(partition + "/media/emmc/library/comp/user01"));
        QVERIFY(writeFile(lib + "/locked.eql", "L"));
        QVERIFY(writeFile(lib + "/Bühne.eql", "B"));
        const QDateTime when(QDate(2024, 12, 31), QTime(23, 59, 58), Qt::UTC);
        QVERIFY(setTime(lib + "/Bühne.eql", when));
        QVERIFY(QFile::setPermissions(lib + "/locked.eql", QFileDevice::ReadOwner));
        const QString archive = m_base + "/a.asd7";
        WvMiniZip zip;
        QCOMPARE(zip.compress(archive, { partition + "/media/emmc/library/comp/user01/", lib + "/locked.eql",
                                         lib + "/Bühne.eql" }, 0, -1, false), 0);
        QVERIFY(QFile::setPermissions(lib + "/locked.eql", QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        DebugLines lines;
        WvMiniUnz unz;
        QCOMPARE(unz.uncompress(archive, m_target), 0);
        const QString out = m_target + "/media/emmc/library";
        QVERIFY(QFileInfo(out + "/comp/user01").isDir());
        QCOMPARE(readAll(out + "/eq/user01/Bühne.eql"), QByteArray("B"));
        QCOMPARE(QFileInfo(out + "/eq/user01/Bühne.eql").lastModified().toUTC(), when);
        QVERIFY(!(QFileInfo(out + "/eq/user01/locked.eql").permissions() & QFileDevice::WriteOwner));
        QVERIFY(QFileInfo(out + "/eq/user01/Bühne.eql").permissions() & QFileDevice::WriteOwner);
        QCOMPARE(lines.count("makedir(media/emmc/library/eq/user01)"), 1);
        QCOMPARE(filesBelow(m_target),
                 (QSet<QString> { "media/emmc/library/eq/user01/locked.eql", "media/emmc/library/eq/user01/Bühne.eql" }));
        QDir(partition).removeRecursively();
    }

    void refusedEntriesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("parent") << QByteArray("../x");
        QTest::newRow("absolute") << QByteArray("/x");
        QTest::newRow("backslash") << QByteArray("..\\x");
        QTest::newRow("drive") << QByteArray("C:x");
        QTest::newRow("long name") << QByteArray("media/emmc/") + QByteArray(245, 'n');
    }

    void refusedEntriesAreLeftOut()
    {
        QFETCH(QByteArray, bad);
        QVERIFY(writeRaw(m_base + "/a.zip", { { "before.txt", "1" }, { bad, "x" }, { "after.txt", "2" } }));
        WvMiniUnz unz;
        QCOMPARE(unz.uncompress(m_base + "/a.zip", m_target), 2);
        QCOMPARE(filesBelow(m_base), (QSet<QString> { "a.zip", "target/before.txt", "target/after.txt" }));
    }

    void cannotOpen()
    {
        DebugLines lines;
        WvMiniUnz unz;
        QCOMPARE(unz.uncompress(QString(), m_target), 1);
        QCOMPARE(unz.uncompress(m_base + "/none.asd7", m_target), 1);
        QCOMPARE(lines.count("Cannot open source file"), 2);
    }

    // The package rules: every row is refused whole before anything is written.
    void packageRules_data()
    {
        QTest::addColumn<QList<RawEntry>>("bad");
        const auto row = [](const char* tag, RawEntry e) { QTest::newRow(tag) << QList<RawEntry> { e }; };
        row("../x", { "../x", "x" });
        row("/x", { "/x", "x" });
        row("..\\x", { "..\\x", "x" });
        row("C:x", { "C:x", "x" });
        row("parent inside", { "media/emmc/library/../../../x", "x" });
        row("backslash inside", { "media/emmc/library\\x", "x" });
        row("_library", { "media/emmc/_library/x", "x" });
        row("_all_sys_data.bin", { "media/emmc/_all_sys_data.bin", "x" });
        row("elsewhere", { "elsewhere/x", "x" });
        row("256-byte name", { QByteArray("media/emmc/library/") + QByteArray(237, 'n'), "x" });
        row("NUL", { "media/emmc/library/aXb", "x", 0, 0, false, -1, 20 });
        row("encrypted", { "media/emmc/library/x", "x", 0, 0, true });
        row("link", { "media/emmc/library/x", "/etc/passwd", 0, 0120777 });
        row("50 MiB declared", { "media/emmc/library/x", "x", 0, 0, false, qint64(50) << 20 });
        QList<RawEntry> many;
        for (int i = 0; i < 4097; ++i)
            many.append({ "media/emmc/library/f" + QByteArray::number(i), {} });
        QTest::newRow("4097 entries") << many;
        QList<RawEntry> total;
        for (int i = 0; i < 9; ++i)
            total.append({ "media/emmc/library/f" + QByteArray::number(i), "x", 0, 0, false, qint64(30) << 20 });
        QTest::newRow("270 MiB declared in all") << total;
    }

    void packageRules()
    {
        QFETCH(QList<RawEntry>, bad);
        QList<RawEntry> list { { "media/emmc/library/eq/user01/", {} }, { "media/emmc/all_sys_data.bin", kImage } };
        list += bad;
        const QString archive = m_base + "/a.asd7";
        QVERIFY(writeRaw(archive, list));
        DebugLines lines;
        QVERIFY(!WvMiniUnz::checkPackage(archive));
        QVERIFY(lines.count("package refused:") >= 1);

        // The same without the bad entries passes.
        QVERIFY(writeRaw(archive, list.mid(0, 2)));
        QVERIFY(WvMiniUnz::checkPackage(archive));
    }

    // Truncated and randomly damaged copies of the built-in archives never crash,
    // hang or write outside a fresh target.
    void damagedBuiltInArchives_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("factory 24") << ":/remoteresources/ALL_SYS_DATA_FactoryReset.asd5";
        QTest::newRow("factory 16") << ":/remoteresources/ALL_SYS_DATA_FactoryReset_16.asd5";
        QTest::newRow("library") << ":/remoteresources/library.zip";
    }

    void damagedBuiltInArchives()
    {
        QFETCH(QString, resource);
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        QVERIFY(good.size() > 100);
        QRandomGenerator random(0x5eed);
        const QString archive = m_base + "/copy.asd5";
        DebugLines quiet;
        for (int round = 0; round < 120; ++round) {
            QByteArray bytes = good;
            if (round < 20) {
                bytes.truncate(int(random.bounded(bytes.size())));
            } else {
                const int hits = 1 + int(random.bounded(8));
                for (int h = 0; h < hits; ++h)
                    bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
            }
            QVERIFY(writeFile(archive, bytes));
            const QString target = m_base + "/t" + QString::number(round);
            QVERIFY(QDir().mkpath(target));
            WvMiniUnz unz;
            unz.uncompress(archive, target);
            const QString stamp = unz.archiveTimestamp(archive);
            QVERIFY(stamp.isEmpty() || stamp.size() == 14);
            WvMiniUnz::checkPackage(archive);
            QDir::setCurrent(m_base);
            const QSet<QString> all = filesBelow(m_base);
            for (const QString& f : all)
                QVERIFY2(f == "copy.asd5" || f.startsWith("t"), qPrintable(QString("round %1: %2").arg(round).arg(f)));
            QDirIterator it(target, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext())
                QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QVERIFY(QDir(target).removeRecursively());
        }
    }
};

AURIVOX_TEST_MAIN(TstWvMiniUnz)
#include "tst_wvminiunz.moc"
