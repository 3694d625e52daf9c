// All-system-data packages through the view model: listing, save, load with
// rollback, hostile packages, library backups and the factory reset.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>

#include "../data/sentcapture.h"
#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "did/kvdidbank.h"
#include "library/wvfileio.h"
#include "library/wvlibraryeq.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"
#include "qmlwarningguard.h"
#include "settings/kvpreferencessetting.h"
#include "sim/zhardsim.h"
#include "surface/wvkeyhandler.h"
#include "sysdata/kvasdfiledata.h"
#include "viewmodels/setup/wvallsystemdataviewmodel.h"
#include "ziptesthelpers.h"

using namespace ziptest;

Q_DECLARE_METATYPE(QList<ziptest::RawEntry>)

namespace {

// Every file and folder below base with its bytes and permissions.
QMap<QString, QByteArray> tree(const QString& base)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.fileName() == QLatin1String("log.txt"))
            continue; // the application log may grow at any time
        const QByteArray perms = QByteArray::number(int(info.permissions() & 0x7000), 16);
        out.insert(QDir(base).relativeFilePath(path), info.isDir() ? "dir " + perms : perms + " " + readAll(path));
    }
    return out;
}

const QStringList kTypes { "comp", "effect", "eq", "gate", "geq", "module_fxrtn", "module_input", "module_output",
                           "snapshot", "userdefcon" };

} // namespace

class TstAllSystemData : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    QString m_root;
    QString m_emmc;
    QString m_asd;

    WvAllSystemDataViewModel* model() const { return manager->allSystemDataViewModel(); }

    void resetTree()
    {
        QDir::setCurrent(QDir::homePath());
        QDirIterator it(m_root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(m_root + "UserPartition_Root").removeRecursively();
        QDir(m_root + "resume").removeRecursively();
        for (const QString& t : kTypes)
            QVERIFY(QDir().mkpath(m_emmc + "/library/" + t + "/user01"));
        QVERIFY(QDir().mkpath(m_asd));
        model()->initFolderPaths();
    }

    // A package made by hand: the library folders, the image and a marker.
    void writePackage(const QString& path, const QList<RawEntry>& extra, const QByteArray& image)
    {
        QList<RawEntry> list;
        for (const QString& t : kTypes)
            list.append({ ("media/emmc/library/" + t + "/user01/").toLatin1(), {} });
        list.append({ "media/emmc/all_sys_data.bin", image });
        list += extra;
        QVERIFY(writeRaw(path, list));
    }

    QByteArray templateImage(const char* model)
    {
        return readAll(QString(":/remoteresources/asdbin/%1/all_sys_data.bin").arg(model));
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        g_hardsim = new ZHardSim(qApp);
        DebugLines quiet;
        manager = new WvDataManager(3, nullptr);
        manager->ulx_changeModel(3, true, QString(), QString(), false);
        manager->ulx_mainBooted();
        m_root = WvFileIO::rootFolder();
        m_emmc = QDir::cleanPath(m_root + "UserPartition_Root/media/emmc");
        m_asd = QDir::cleanPath(m_root + "UserPartition_Root/all_system_data");
        QVERIFY(model());
    }

    void cleanupTestCase()
    {
        DebugLines quiet;
        delete manager;
    }

    void init()
    {
        DebugLines quiet;
        resetTree();
    }

    void listing_data()
    {
        QTest::addColumn<int>("packages");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("led");
        QTest::newRow("3") << 3 << 7 << 0;
        QTest::newRow("8") << 8 << 8 << 1;
    }

    void listing()
    {
        QFETCH(int, packages);
        QFETCH(int, rows);
        QFETCH(int, led);
        for (int i = 0; i < packages; ++i)
            writePackage(m_asd + QString("/p%1.asd7").arg(i), {}, "RIFF");
        QSignalSpy changed(model(), &WvAllSystemDataViewModel::filelistChanged);
        QVERIFY(model()->getCurrentFileList(WvAllSystemDataViewModel::KMedia_eMMC));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.first().first().value<QList<QObject*>>().size(), 0);
        QCOMPARE(model()->filelist().size(), rows);
        QCOMPARE(manager->keyHandler()->encoderLedStatus(7), led);
        auto* last = qobject_cast<KvAsdFileData*>(model()->filelist().last());
        QCOMPARE(last->name().isEmpty(), packages < 7);
    }

    void listingNamesAndDates()
    {
        for (const char* name : { "x.asd", "y.ASD5", "z.Asd7", "w.aSd", "v.asd8", "u.asd1" })
            writePackage(m_asd + "/" + name, { { "media/emmc/dt20250305090703", {} } }, "RIFF");
        writePackage(m_asd + "/a.asd7", {}, "RIFF");
        writePackage(m_asd + "/b.asd7", { { "media/emmc/dt00000305090703", {} } }, "RIFF");
        QVERIFY(model()->getCurrentFileList(WvAllSystemDataViewModel::KMedia_eMMC));
        QStringList names;
        QList<QList<uint>> dates;
        for (QObject* o : model()->filelist()) {
            auto* e = qobject_cast<KvAsdFileData*>(o);
            if (e->name().isEmpty())
                continue;
            names << e->name();
            dates << QList<uint> { e->year(), e->month(), e->day(), e->hour(), e->min(), e->sec() };
        }
        QCOMPARE(names, (QStringList { "a.asd7", "b.asd7", "x.asd", "y.ASD5", "z.Asd7" }));
        QCOMPARE(dates[0], (QList<uint> { 0, 0, 0, 0, 0, 0 }));
        QCOMPARE(dates[1], (QList<uint> { 0, 0, 0, 0, 0, 0 }));
        QCOMPARE(dates[2], (QList<uint> { 2025, 3, 5, 9, 7, 3 }));
    }

    // A package replaced under the same name and size shows its new date.
    void listingFollowsARewrittenPackage()
    {
        const QString path = m_asd + "/same.asd7";
        const auto dateOf = [this] {
            model()->getCurrentFileList(WvAllSystemDataViewModel::KMedia_eMMC);
            auto* e = qobject_cast<KvAsdFileData*>(model()->filelist().first());
            return QList<uint> { e->year(), e->month(), e->day() };
        };
        const QDateTime stamp(QDate(2025, 3, 5), QTime(9, 7, 3), Qt::UTC);
        writePackage(path, { { "media/emmc/dt20250305090703", {} } }, "RIFF");
        QVERIFY(setTime(path, stamp));
        QCOMPARE(dateOf(), (QList<uint> { 2025, 3, 5 }));
        QCOMPARE(dateOf(), (QList<uint> { 2025, 3, 5 }));
        QThread::msleep(5); // past the millisecond of the first write's change time
        writePackage(path, { { "media/emmc/dt20260407090703", {} } }, "RIFF");
        QVERIFY(setTime(path, stamp)); // same size, same modification time
        QCOMPARE(dateOf(), (QList<uint> { 2026, 4, 7 }));
    }

    void saveLayout()
    {
        QVERIFY(writeFile(m_emmc + "/all_sys_data.bin", "old"));
        QVERIFY(model()->saveAllSystemData("a.asd7", WvAllSystemDataViewModel::KMedia_eMMC, "20250305", "090703"));
        QList<QByteArray> expected;
        for (const QString& t : kTypes)
            expected.append(("media/emmc/library/" + t + "/user01/").toLatin1());
        expected << "media/emmc/all_sys_data.bin" << "media/emmc/dt20250305090703";
        QCOMPARE(names(m_asd + "/a.asd7"), expected);
        QVERIFY(!manager->appInOperationFlag());
        QVERIFY(readAll(m_emmc + "/all_sys_data.bin").startsWith("RIFF"));
        QVERIFY(!QFile::exists(m_emmc + "/dt20250305090703"));
        QCOMPARE(QDir(m_asd).entryList(QDir::Files | QDir::Hidden), QStringList { "a.asd7" });

        // A malformed stamp takes the clock, never the given text.
        QVERIFY(model()->saveAllSystemData("b.asd7", 0, "2025/03/05", "../x"));
        const QList<QByteArray> b = names(m_asd + "/b.asd7");
        QVERIFY(QRegularExpression("^media/emmc/dt[0-9]{14}$").match(QString::fromLatin1(b.last())).hasMatch());
    }

    void saveRefusals()
    {
        const QMap<QString, QByteArray> before = tree(m_root + "UserPartition_Root");
        QVERIFY(!model()->saveAllSystemData("a.asd7", WvAllSystemDataViewModel::KMedia_USB, "20250305", "090703"));
        QVERIFY(!manager->appInOperationFlag());
        QCOMPARE(tree(m_root + "UserPartition_Root"), before);
    }

    void failedSaveKeepsTheOlderPackage_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("library") << 1;
        QTest::newRow("image") << 2;
        QTest::newRow("marker") << 3;
    }

    void failedSaveKeepsTheOlderPackage()
    {
        QFETCH(int, step);
        writePackage(m_asd + "/a.asd7", {}, "RIFF older");
        const QByteArray older = readAll(m_asd + "/a.asd7");
        model()->setSaveFailureStepForTest(step);
        const bool saved = model()->saveAllSystemData("a.asd7", 0, "20250305", "090703");
        model()->setSaveFailureStepForTest(0);
        QVERIFY(!saved);
        QCOMPARE(readAll(m_asd + "/a.asd7"), older);
        QCOMPARE(QDir(m_asd).entryList(QDir::Files | QDir::Hidden), QStringList { "a.asd7" });
        QVERIFY(!manager->appInOperationFlag());
    }

    void saveChangeLoad()
    {
        const QString snap = m_emmc + "/library/snapshot/user01/001_00_Bühne.snp7";
        const QString locked = m_emmc + "/library/eq/user01/002_00_Locked.eql";
        QVERIFY(writeFile(snap, "snapshot bytes"));
        QVERIFY(writeFile(locked, "eq bytes"));
        const QDateTime when(QDate(2024, 6, 1), QTime(8, 30, 12), Qt::UTC);
        QVERIFY(setTime(snap, when));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        QVERIFY(model()->saveAllSystemData("a.asd7", 0, "20250305", "090703"));
        const QByteArray image = readAll(m_emmc + "/all_sys_data.bin");

        // Change everything, then load.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(QFile::remove(snap) && QFile::remove(locked));
        QVERIFY(writeFile(m_emmc + "/all_sys_data.bin", "changed"));
        QVERIFY(model()->loadAllSystemDataFromEmmc("a.asd7", true));
        QVERIFY(!manager->appInOperationFlag());
        QCOMPARE(readAll(snap), QByteArray("snapshot bytes"));
        QVERIFY(qAbs(QFileInfo(snap).lastModified().secsTo(when)) <= 2);
        QCOMPARE(readAll(locked), QByteArray("eq bytes"));
        QVERIFY(!(QFileInfo(locked).permissions() & QFileDevice::WriteOwner));
        QCOMPARE(readAll(m_emmc + "/all_sys_data.bin"), image);
        QCOMPARE(readAll(manager->lastAppliedAllSysDataSource()), image);
        QVERIFY(!QFile::exists(m_emmc + "/_all_sys_data.bin"));
        QVERIFY(!QFile::exists(m_emmc + "/_library"));
        QVERIFY(!QFile::exists(m_emmc + "/dt20250305090703"));
    }

    // The lists follow the package: snapshots and libraries come from the unpacked files.
    void loadReloadsLists()
    {
        const QString snapDir = m_emmc + "/library/snapshot/user01/";
        const QString eqDir = m_emmc + "/library/eq/user01/";
        QVERIFY(writeFile(snapDir + "003_00_Act_2.snp7", "snapshot"));
        QVERIFY(writeFile(snapDir + "005_00_New.snp8", "newer"));
        QVERIFY(writeFile(snapDir + "129_00_Late.snp7", "out of range"));
        QVERIFY(writeFile(eqDir + "007_EQ_Warm.eql", "eq"));
        QVERIFY(QFile::setPermissions(eqDir + "007_EQ_Warm.eql", QFileDevice::ReadOwner));
        QVERIFY(model()->saveAllSystemData("lists.asd7", 0, "20250305", "090703"));

        // What the user had before the load: another snapshot, no EQ entry.
        QFile::setPermissions(eqDir + "007_EQ_Warm.eql", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(QDir(m_emmc + "/library").removeRecursively());
        QVERIFY(QDir().mkpath(snapDir));
        QVERIFY(writeFile(snapDir + "001_00_Old.snp7", "old"));
        WvSettings* settings = manager->settingsObject();
        settings->loadUserSnapshots();
        QVERIFY(!settings->getSnapshot(0)->empty());

        QSignalSpy listChanged(settings, &WvSettings::snapshotListChanged);
        QVERIFY(model()->loadAllSystemDataFromEmmc("lists.asd7", true));
        QCOMPARE(listChanged.size(), 1);
        QVERIFY(settings->getSnapshot(0)->empty());
        const WvSnapShot* act = settings->getSnapshot(2);
        QVERIFY(!act->empty());
        QCOMPARE(act->name(), QString("Act_2"));
        QCOMPARE(act->attribute(), QString("00"));
        QVERIFY(!act->future());
        QVERIFY(settings->getSnapshot(4)->future());
        QVERIFY(!settings->getSnapshot(4)->empty());
        const WvSnapShot* warm = manager->libraryEqObject()->entry(6);
        QVERIFY(warm && !warm->empty());
        QCOMPARE(warm->name(), QString("Warm"));
        QCOMPARE(warm->attribute(), QString("EQ"));
        QVERIFY(warm->lock());
        QVERIFY(manager->libraryGateObject()->entry(0)->empty());

        // The simulator answers with the reloaded list.
        const QByteArray* name = g_didbank->bytesValue(0xA0110002u);
        QVERIFY(name);
        QCOMPARE(name->left(5), QByteArray("Act_2"));
        qint32 empty = -1;
        QVERIFY(g_didbank->value(0xA0150000u, empty));
        QCOMPARE(empty, 1);
        QVERIFY(g_didbank->value(0xA0150002u, empty));
        QCOMPARE(empty, 0);
        QFile::setPermissions(eqDir + "007_EQ_Warm.eql", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void badPackages_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // the whole file, when not empty
        QTest::addColumn<QList<RawEntry>>("extra");
        QTest::addColumn<QByteArray>("image");
        const QByteArray image = templateImage("XA24");
        QByteArray snp = image;
        snp.replace(6, 4, "snp ");
        const auto row = [&](const char* tag, QList<RawEntry> extra, QByteArray img = QByteArray()) {
            QTest::newRow(tag) << QByteArray() << extra << (img.isNull() ? image : img);
        };
        QTest::newRow("no zip") << QByteArray("this is no archive") << QList<RawEntry>() << QByteArray();
        QTest::newRow("damaged image byte") << QByteArray("damage") << QList<RawEntry>() << image;
        row("no image", {}, QByteArray(""));
        row("form snp", {}, snp);
        row("over 1 MiB", {}, image + QByteArray(1 << 20, 'x'));
        row("../x", { { "../x", "x" } });
        row("/x", { { "/x", "x" } });
        row("..\\x", { { "..\\x", "x" } });
        row("C:x", { { "C:x", "x" } });
        row("_library", { { "media/emmc/_library/x", "x" } });
        row("_all_sys_data.bin", { { "media/emmc/_all_sys_data.bin", "x" } });
        row("elsewhere", { { "elsewhere/x", "x" } });
        row("256-byte name", { { QByteArray("media/emmc/library/") + QByteArray(237, 'n'), "x" } });
        row("encrypted", { { "media/emmc/library/eq/user01/x", "x", 0, 0, true } });
        row("link", { { "media/emmc/library/eq/user01/x", "../../../../../x", 0, 0120777 } });
        row("50 MiB declared", { { "media/emmc/library/eq/user01/x", "x", 0, 0, false, qint64(50) << 20 } });
        QList<RawEntry> many;
        for (int i = 0; i < 4097 - 11; ++i)
            many.append({ "media/emmc/library/eq/user01/f" + QByteArray::number(i), {} });
        row("4097 entries", many);
    }

    void badPackages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<RawEntry>, extra);
        QFETCH(QByteArray, image);
        const QString path = m_asd + "/a.asd7";
        if (bytes == "damage") {
            // A stored image would show the damage plainly; deflated it fails its checksum.
            writePackage(path, extra, image);
            QByteArray file = readAll(path);
            const int at = file.indexOf("media/emmc/all_sys_data.bin") + 27 + 100;
            file[at] = char(file[at] ^ 0x40);
            QVERIFY(writeFile(path, file));
        } else if (!bytes.isEmpty()) {
            QVERIFY(writeFile(path, bytes));
        } else if (image.isEmpty()) {
            QList<RawEntry> list;
            for (const QString& t : kTypes)
                list.append({ ("media/emmc/library/" + t + "/user01/").toLatin1(), {} });
            QVERIFY(writeRaw(path, list));
        } else {
            writePackage(path, extra, image);
        }
        QVERIFY(writeFile(m_emmc + "/all_sys_data.bin", "current image"));
        QVERIFY(writeFile(m_emmc + "/library/snapshot/user01/001_00_Mine.snp7", "mine"));
        QVERIFY(QFile::setPermissions(m_emmc + "/library/snapshot/user01/001_00_Mine.snp7", QFileDevice::ReadOwner));
        const QMap<QString, QByteArray> emmcBefore = tree(m_emmc);
        const QMap<QString, QByteArray> rootBefore = tree(m_root);
        const QString applied = manager->lastAppliedAllSysDataSource();
        QSignalSpy shown(manager, &WvDataManager::sig_messageDisplay);

        DebugLines quiet;
        QVERIFY(!model()->loadAllSystemDataFromEmmc("a.asd7", true));
        QVERIFY(!manager->appInOperationFlag());
        // The reader may have shown its own failure first.
        const auto loadMessageShown = [&shown] {
            return !shown.isEmpty()
                && shown.last().first().toString().endsWith("Error : All system data file. \n ( a.asd7 )");
        };
        QTRY_VERIFY(loadMessageShown());
        QCOMPARE(tree(m_emmc), emmcBefore);
        QCOMPARE(tree(m_root), rootBefore);
        QCOMPARE(manager->lastAppliedAllSysDataSource(), applied);
        QVERIFY(!model()->lastLoadError().isEmpty());
    }

    void missingFileAndOnAir()
    {
        QSignalSpy shown(manager, &WvDataManager::sig_messageDisplay);
        QVERIFY(!model()->loadAllSystemDataFromEmmc("none.asd7", true));
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().first().toString().endsWith(" 494"));
        QVERIFY(!manager->appInOperationFlag());

        writePackage(m_asd + "/a.asd7", {}, templateImage("XA24"));
        const QMap<QString, QByteArray> before = tree(m_root);
        KvPreferencesSetting* prefs = manager->preferencesObject();
        prefs->setOnAirInhibitEnable(true);
        prefs->setStatus_OATallyInput(true);
        QVERIFY(!model()->loadAllSystemDataFromEmmc("a.asd7", true));
        prefs->setOnAirInhibitEnable(false);
        prefs->setStatus_OATallyInput(false);
        QCOMPARE(tree(m_root), before);
        QVERIFY(!manager->appInOperationFlag());
    }

    // The library is shared by both models: a load never silently drops what
    // the user stored since the package was made.
    void replacedLibraryIsKept()
    {
        writePackage(m_asd + "/other.asd5", {}, templateImage("XA24"));
        const QString snap = m_emmc + "/library/snapshot/user01/001_00_New.snp7";
        QVERIFY(writeFile(snap, "stored since"));
        QVERIFY(model()->loadAllSystemDataFromEmmc("other.asd5", true));
        QVERIFY(!QFile::exists(snap));
        const QString backup = model()->lastLibraryBackup();
        QVERIFY(backup.startsWith(QDir::cleanPath(m_root + "resume/library-backup/")));
        QCOMPARE(readAll(backup + "/snapshot/user01/001_00_New.snp7"), QByteArray("stored since"));

        // Loading the same again loses nothing: no further backup.
        QVERIFY(model()->loadAllSystemDataFromEmmc("other.asd5", true));
        QCOMPARE(model()->lastLibraryBackup(), QString());
        QCOMPARE(QDir(m_root + "resume/library-backup").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    }

    void factoryReset_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("templateModel");
        QTest::newRow("24") << 3 << "ALL_SYS_DATA_FactoryReset.asd5" << "XA24";
        QTest::newRow("16") << 2 << "ALL_SYS_DATA_FactoryReset_16.asd5" << "XA16";
    }

    void factoryReset()
    {
        QFETCH(int, screens);
        QFETCH(QString, name);
        QFETCH(QString, templateModel);
        {
            DebugLines quiet;
            manager->ulx_changeModel(screens, true, QString(), QString(), false);
        }
        resetTree();
        QVERIFY(writeFile(m_root + manager->resumeFileName(), "resume"));
        QVERIFY(writeFile(m_emmc + "/library/eq/user01/001_00_x.eql", "x"));
        SentCapture sent(manager);
        QVERIFY(model()->execFactoryReset());
        QVERIFY(!QFile::exists(m_root + manager->resumeFileName()));
        const QString copy = m_root + "resume/" + name;
        QCOMPARE(readAll(copy), readAll(":/remoteresources/" + name));
        QVERIFY(QFileInfo(copy).permissions() & QFileDevice::WriteOwner);
        QCOMPARE(readAll(manager->lastAppliedAllSysDataSource()), templateImage(templateModel.toLatin1()));
        for (const QString& t : kTypes)
            QCOMPARE(QDir(m_emmc + "/library/" + t + "/user01").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
        const QString password = screens == 3 ? "Brelkatum73" : "Brelkatum52";
        const QString expected = "W f217:0000 " + QString::fromLatin1(password.toLatin1().toHex()) + "000000000000";
        QVERIFY2(sent.traces().contains(expected), qPrintable(sent.traces().join('\n')));
    }

    void factoryResetOnline()
    {
        {
            DebugLines quiet;
            manager->ulx_changeModel(3, false, QStringLiteral("127.0.0.1"), QString(), false);
        }
        DebugLines lines;
        QVERIFY(!model()->execFactoryReset());
        QCOMPARE(lines.count("/opt/vantrel/FactoryReset/ALL_SYS_DATA_FactoryReset.asd7"), 1);
        DebugLines quiet;
        manager->ulx_disconnect(false);
        manager->link()->setOffline(true);
        manager->ulx_changeModel(3, true, QString(), QString(), false);
    }
};

AURIVOX_TEST_MAIN(TstAllSystemData)
#include "tst_allsystemdata.moc"
