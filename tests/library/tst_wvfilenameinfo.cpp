// File names of library and snapshot entries read back into entry fields.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "library/wvfilenameinfo.h"

class TstWvFileNameInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("userBank");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("valid"); // against "snp" and "00"
        QTest::addColumn<bool>("newer");
        QTest::newRow("user snapshot") << "012_00_Band Check.snp7" << true << false << 12 << "00" << "Band Check"
                                       << false << true << false;
        QTest::newRow("read-only is locked") << "012_00_Band Check.snp7" << true << true << 12 << "00"
                                             << "Band Check" << true << true << false;
        QTest::newRow("preset always locked") << "P002_00_Speech.snp7" << false << false << 2 << "00" << "Speech"
                                              << true << true << false;
        QTest::newRow("older version") << "005_00_Old.snp3" << true << false << 5 << "00" << "Old" << false << true
                                       << false;
        QTest::newRow("newer version") << "005_00_New.snp8" << true << false << 5 << "00" << "New" << false << true
                                       << true;
        QTest::newRow("snp1 is unknown") << "005_00_X.snp1" << true << false << 5 << "00" << "X" << false << true
                                         << true;
        QTest::newRow("number above 128") << "129_00_Late.snp7" << true << false << 129 << "00" << "Late" << false
                                          << false << false;
        QTest::newRow("number 0") << "000_00_Zero.snp7" << true << false << 0 << "00" << "Zero" << false << true
                                  << false;
        QTest::newRow("empty name") << "001_00_.snp7" << true << false << 1 << "00" << "" << false << false << false;
        QTest::newRow("ten characters") << "1_00_A.snp" << true << false << 0 << "00" << "A" << false << false
                                        << false;
        QTest::newRow("EQ file") << "012_EQ_Warm.eql" << true << false << 12 << "EQ" << "Warm" << false << false
                                 << true;
        QTest::newRow("underscores in the name") << "003_00_Act_2_Start.snp7" << true << false << 3 << "00"
                                                 << "Act_2_Start" << false << true << false;
        QTest::newRow("one underscore") << "003_Intro.snp7" << true << false << 3 << "Intro" << "003_Intro" << false
                                        << false << false;
        QTest::newRow("no underscore") << "0031234Intro.snp7" << true << false << 3 << "0031234Intro"
                                       << "0031234Intro" << false << false << false;
        QTest::newRow("number wraps at 8 bits") << "300_00_Wrap.snp7" << true << false << 44 << "00" << "Wrap"
                                                << false << true << false;
    }
    void parse()
    {
        QFETCH(QString, file);
        QFETCH(bool, userBank);
        QFETCH(bool, readOnly);
        QFETCH(int, number);
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(bool, lock);
        QFETCH(bool, valid);
        QFETCH(bool, newer);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        WvFileNameInfo info;
        info.userBank = userBank;
        QCOMPARE(info.parse(QFileInfo(path)), 0);
        QCOMPARE(int(info.number), number);
        QCOMPARE(info.tag, tag);
        QCOMPARE(info.name, name);
        QCOMPARE(info.lock, lock);
        QCOMPARE(info.fileName, file);
        QCOMPARE(info.isValid("snp", "00"), valid);
        info.checkVersion("snp");
        QCOMPARE(info.newerVersion, newer);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void libraryKindsCheckTheirOwnSuffix()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("007_EQ_Vocal AB.eql");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        WvFileNameInfo info;
        info.parse(QFileInfo(path));
        QVERIFY(info.isValid("eql", QString()));
        QVERIFY(info.isValid("eql", "EQ"));
        QVERIFY(!info.isValid("eql", "00"));
        QVERIFY(!info.isValid("EQL", QString()));
        info.checkVersion("eql");
        QVERIFY(!info.newerVersion);
        info.checkVersion("gel");
        QVERIFY(info.newerVersion);
    }
};

QTEST_MAIN(TstWvFileNameInfo)
#include "tst_wvfilenameinfo.moc"
