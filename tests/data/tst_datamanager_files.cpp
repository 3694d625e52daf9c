// Offline data files of the data manager: message display, resume file against
// the built-in image, RIFF replies and the snapshot model check.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <unistd.h>

#include "app/processobjects.h"
#include "app/rootpath.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "link/znetdatalink.h"
#include "qmlwarningguard.h"
#include "sim/zhardsim.h"
#include "sysdata/rifflayout.h"

#include <QTemporaryDir>
#include <unzip.h>
#include <zip.h>
#include <zlib.h>

namespace {
// The least all-system-data image: header, form "ALL " and the MDLN chunk.
QByteArray minimalImage(int model)
{
    QByteArray image = RiffLayout::header("ALL ", 10);
    image.append("MDLN\4\0\0\0\0\0", 10);
    qToLittleEndian<qint32>(model, image.data() + 16);
    return image;
}

// A resume package holding image as its all-system data.
QByteArray package(const QByteArray& image)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("p.asd5"));
    zipFile zf = zipOpen64(path.constData(), APPEND_STATUS_CREATE);
    zip_fileinfo zi {};
    zipOpenNewFileInZip64(zf, "media/emmc/library/eq/user01/", &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_DEFAULT_COMPRESSION, 0);
    zipCloseFileInZip(zf);
    zipOpenNewFileInZip64(zf, "media/emmc/all_sys_data.bin", &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(zf, image.constData(), unsigned(image.size()));
    zipCloseFileInZip(zf);
    zipClose(zf, nullptr);
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The data of one entry of a package, or "" when it has none.
QByteArray entryData(const QString& archive, const char* name)
{
    QByteArray out;
    unzFile uf = unzOpen64(QFile::encodeName(archive).constData());
    if (uf && unzLocateFile(uf, name, 1) == UNZ_OK && unzOpenCurrentFile(uf) == UNZ_OK) {
        char buffer[4096];
        for (int n; (n = unzReadCurrentFile(uf, buffer, sizeof buffer)) > 0;)
            out.append(buffer, n);
        unzCloseCurrentFile(uf);
    }
    if (uf)
        unzClose(uf);
    return out;
}

QByteArray riff(const char* form, int model, int size = 20)
{
    QByteArray image = minimalImage(model);
    image.replace(6, 4, QByteArray(form, 4));
    return image.left(size);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

const QString kXa24 = QStringLiteral(":/remoteresources/asdbin/XA24/all_sys_data.bin");
const QString kXa16 = QStringLiteral(":/remoteresources/asdbin/XA16/all_sys_data.bin");
} // namespace

class TstDataManagerFiles : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        g_hardsim = new ZHardSim(qApp);
        DebugLines quiet;
        manager = new WvDataManager(2, nullptr);
    }

    void cleanupTestCase()
    {
        DebugLines quiet;
        delete manager;
    }

    void builtInImagesAreValid()
    {
        for (const auto& [path, model] : {std::pair{kXa16, 0}, {kXa24, 1}}) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QCOMPARE(WvDataManager::riffImageModel(file.readAll(), "ALL "), model);
        }
    }

    void displayMessageWaitsForTheMainView()
    {
        QSignalSpy shown(manager, &WvDataManager::sig_messageDisplay);
        manager->displayMessage(QStringLiteral("early"));
        QCOMPARE(shown.size(), 0);
        manager->ulx_mainBooted();
        manager->displayMessage(QStringLiteral("T"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toString(), QStringLiteral("V2.3.1 build 1937\n\nT"));
    }

    // Runs after displayMessageWaitsForTheMainView: messages are shown.
    void offlineStartPrefersTheResumeFile_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<bool>("dp");
        QTest::addColumn<QString>("resumeName");
        QTest::addColumn<QByteArray>("resumeBytes");
        QTest::addColumn<QString>("applied");
        const QString root = aurivoxRootFolder();
        QTest::newRow("24 dp with its file") << 3 << true << "resume/resume_xa24dp.asd5"
                                             << package(minimalImage(1))
                                             << QDir::cleanPath(root + "resume/resume_xa24dp.asd5");
        QTest::newRow("24 dp, only the plain file") << 3 << true << "resume/resume_xa24.asd5"
                                                    << package(minimalImage(1)) << kXa24;
        QTest::newRow("24 dp, damaged file") << 3 << true << "resume/resume_xa24dp.asd5"
                                             << QByteArray("garbage") << kXa24;
        QTest::newRow("16, no file") << 2 << false << QString() << QByteArray() << kXa16;
        QTest::newRow("16 with its file") << 2 << false << "resume/resume_xa16.asd5"
                                          << package(minimalImage(0))
                                          << QDir::cleanPath(root + "resume/resume_xa16.asd5");
        QByteArray snp = minimalImage(0);
        snp.replace(6, 4, "snp ");
        QTest::newRow("16, image of a snapshot") << 2 << false << "resume/resume_xa16.asd5" << package(snp) << kXa16;
    }

    void offlineStartPrefersTheResumeFile()
    {
        QFETCH(int, screens);
        QFETCH(bool, dp);
        QFETCH(QString, resumeName);
        QFETCH(QByteArray, resumeBytes);
        QFETCH(QString, applied);
        QDir(aurivoxRootFolder() + "resume").removeRecursively();
        if (!resumeName.isEmpty())
            writeFile(aurivoxRootFolder() + resumeName, resumeBytes);
        DebugLines lines;
        manager->ulx_changeModel(screens, true, QString(), QString(), dp);
        QCOMPARE(manager->lastAppliedAllSysDataSource(), applied);
        QCOMPARE(lines.count(QStringLiteral("The file load failed")), applied.startsWith(':') ? 1 : 0);
    }

    void resumeFileNames_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<bool>("dp");
        QTest::addColumn<QString>("name");
        QTest::newRow("16") << 2 << false << "resume/resume_xa16.asd5";
        QTest::newRow("24") << 3 << false << "resume/resume_xa24.asd5";
        QTest::newRow("16 dp") << 2 << true << "resume/resume_xa16dp.asd5";
        QTest::newRow("24 dp") << 3 << true << "resume/resume_xa24dp.asd5";
    }

    void resumeFileNames()
    {
        QFETCH(int, screens);
        QFETCH(bool, dp);
        QFETCH(QString, name);
        DebugLines quiet;
        manager->ulx_changeModel(screens, true, QString(), QString(), dp);
        QCOMPARE(manager->resumeFileName(), name);
    }

    void disconnectSavesTheResumeFileOnlyOffline()
    {
        DebugLines quiet;
        QDir(aurivoxRootFolder() + "resume").removeRecursively();
        manager->ulx_changeModel(3, true, QString(), QString(), false);
        const QString path = manager->resumeFilePath();
        manager->ulx_disconnect(false);
        QVERIFY(!QFile::exists(path));
        manager->ulx_changeModel(3, true, QString(), QString(), false);
        manager->ulx_disconnect(true);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList { QFileInfo(path).fileName() });
        // A package whose image is the 24-fader model's.
        QCOMPARE(WvDataManager::riffImageModel(entryData(path, "media/emmc/all_sys_data.bin"), "ALL "), 1);

        // Online the file is left alone.
        QFile::remove(path);
        manager->ulx_changeModel(3, false, QStringLiteral("127.0.0.1"), QString(), false);
        manager->ulx_disconnect(true);
        QVERIFY(!QFile::exists(path));
        manager->link()->setOffline(true);
    }

    void riffReplies()
    {
        DebugLines lines;
        manager->ulx_changeModel(2, true, QString(), QString(), false);
        const QString riffdata = QDir::cleanPath(aurivoxRootFolder() + "riffdata");
        QByteArray other = riff("xyz ", 0);
        const QByteArray before = manager->lastAppliedAllSysData();
        manager->appRiffDecode(&other);
        QFile file(riffdata);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), other);
        file.close();
        QCOMPARE(manager->lastAppliedAllSysData(), before);

        QByteArray all = riff("ALL ", 0);
        all.append("more");
        manager->appRiffDecode(&all);
        QCOMPARE(manager->lastAppliedAllSysData(), all);

        // A "riffdata" that cannot be written: reported, nothing applied.
        QVERIFY(QFile::remove(riffdata));
        QVERIFY(QDir().mkpath(riffdata));
        QSignalSpy shown(manager, &WvDataManager::sig_messageDisplay);
        QByteArray again = riff("ALL ", 1);
        manager->appRiffDecode(&again);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().first().toString().contains(QStringLiteral("Error: file store: ")));
        QCOMPARE(manager->lastAppliedAllSysData(), all);
        QDir(riffdata).removeRecursively();
        manager->appRiffDecode(nullptr);
    }

    void snapshotModelCheck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("result");
        QTest::newRow("16 on 16") << riff("snp ", 0) << 2 << 0;
        QTest::newRow("24 on 24") << riff("snp ", 1) << 3 << 0;
        QTest::newRow("16 on 24") << riff("snp ", 0) << 3 << -1;
        QTest::newRow("24 on 16") << riff("snp ", 1) << 2 << -2;
        QTest::newRow("other model number") << riff("snp ", 7) << 2 << 0;
        QTest::newRow("not RIFF") << QByteArray("RIFX") + riff("snp ", 0).mid(4) << 2 << -5;
        QTest::newRow("empty") << QByteArray() << 2 << -5;
        QTest::newRow("not a snapshot") << riff("ALL ", 0) << 2 << -6;
        QTest::newRow("no MDLN") << riff("snp ", 0).replace(10, 4, "MDLX") << 2 << -7;
        QTest::newRow("8 bytes") << riff("snp ", 0, 8) << 2 << -6;
        QTest::newRow("13 bytes") << riff("snp ", 0, 13) << 2 << -7;
        QTest::newRow("14 bytes") << riff("snp ", 0, 14) << 2 << -7;
        QTest::newRow("19 bytes") << riff("snp ", 1, 19) << 2 << -7;
    }

    void snapshotModelCheck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, screens);
        QFETCH(int, result);
        const QString folder = QDir::tempPath() + "/h11-snapshots";
        writeFile(folder + "/001_00_Test.snp7", bytes);
        DebugLines quiet;
        QCOMPARE(WvDataManager::checkSnapshotFile(folder, "001_00_Test.snp7", screens), result);
    }

    void snapshotModelCheckFailures()
    {
        DebugLines quiet;
        const QString folder = QDir::tempPath() + "/h11-snapshots";
        QCOMPARE(WvDataManager::checkSnapshotFile(folder, "missing.snp7", 2), -3);
        // A name that cannot be opened for reading, for every user: a folder.
        QVERIFY(QDir().mkpath(folder + "/locked.snp7"));
        QCOMPARE(WvDataManager::checkSnapshotFile(folder, "locked.snp7", 2), -4);
        // Offline without a selected entry; online the console answers later.
        manager->ulx_changeModel(2, true, QString(), QString(), false);
        QCOMPARE(manager->checkSnapshotModel(), -8);
        manager->link()->setOffline(false);
        QCOMPARE(manager->checkSnapshotModel(), -250);
        manager->link()->setOffline(true);
    }
};

AURIVOX_TEST_MAIN(TstDataManagerFiles)
#include "tst_datamanager_files.moc"
