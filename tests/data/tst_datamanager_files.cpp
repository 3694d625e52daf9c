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
#include "did/kvdidbank.h"
#include "debuglines.h"
#include "link/znetdatalink.h"
#include "qmlwarningguard.h"
#include "sim/zhardsim.h"
#include "sysdata/wvparseallsysdata.h"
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

    // Without a resume file the offline start applies the model's built-in image: the
    // chunks in which the two models' images differ end up in the bank and the model.
    void offlineStartAppliesTheBuiltInImage_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<int>>("layers");
        // Each row of layer keys starts on its own layer, as on a console out of the box.
        QTest::newRow("16") << 2 << kXa16 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("24") << 3 << kXa24 << QList<int>{0, 1, 6, 3, 7, 5, 8};
    }
    void offlineStartAppliesTheBuiltInImage()
    {
        QFETCH(int, screens);
        QFETCH(QString, path);
        QFETCH(QList<int>, layers);
        QDir(aurivoxRootFolder() + "resume").removeRecursively();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray image = file.readAll();
        QHash<QByteArray, QByteArray> chunks;
        for (int pos = 10; pos + 6 <= image.size();) {
            const int n = quint8(image[pos + 4]) | quint8(image[pos + 5]) << 8;
            chunks.insert(image.mid(pos, 4), image.mid(pos + 6, n));
            pos += 6 + n + (n & 1);
        }
        DebugLines lines;
        manager->ulx_changeModel(screens, true, QString(), QString(), false);
        for (const auto& [tag, address] : {std::pair{QByteArray("F218"), 0xF2180000u}, {QByteArray("F104"), 0xF1040000u}}) {
            const QByteArray* bytes = g_didbank->bytesValue(address);
            QVERIFY2(bytes, tag.constData());
            QCOMPARE(bytes->left(chunks.value(tag).size()), chunks.value(tag)); // the bank keeps its own size
        }
        QCOMPARE(manager->layerKeyAssignList().mid(0, 7), layers);
        const QByteArray colours = chunks.value("E05E");
        for (int k = 0; k < 7; ++k) {
            qint32 v = -1;
            QVERIFY(g_didbank->value(0xE05E0000u | quint32(k), v));
            QCOMPARE(v, int(qint8(colours.at(k))));
        }
        const QByteArray routing = chunks.value("E2D3");
        for (int o = 0; o < 427; ++o)
            QCOMPARE(manager->routerAssign(o), int(qint16(quint8(routing[2 * o]) | quint8(routing[2 * o + 1]) << 8)));
        QStringList unknown;
        for (const QString& line : lines.lines) {
            if (line.contains(QStringLiteral("not registered")))
                unknown.append(line.section(' ', 2, 2));
        }
        // Only the groups the reader is meant to leave undecoded log, and the two network
        // groups it has no decoder for (network settings are included here); every other
        // chunk of the built-in image has a decoder, so a load and a later save keep it.
        unknown.sort();
        const QStringList undecoded {"e10c", "e10d", "e2d8", "e2d9", "e2e4", "e391", "f005", "f006", "f007",
                                     "f008", "f009", "f216", "f219", "f2a0", "f307"};
        QCOMPARE(unknown, undecoded);
    }

    // The image the simulator builds from the bank, read back after the other model's
    // image has changed the state, gives the same image again: every chunk with a
    // decoder brings its values back. Chunks without one are listed, not compared.
    void allSysDataRoundTrip_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<QString>("other");
        QTest::newRow("16") << 2 << kXa24;
        QTest::newRow("24") << 3 << kXa16;
    }
    void allSysDataRoundTrip()
    {
        QFETCH(int, screens);
        QFETCH(QString, other);
        DebugLines lines;
        QDir(aurivoxRootFolder() + "resume").removeRecursively();
        manager->ulx_changeModel(screens, true, QString(), QString(), false);
        const int model = screens == 3 ? 1 : 0;
        QByteArray before;
        g_hardsim->makeAllSysDataRiff(model, before);
        QVERIFY(before.size() > 1000);
        {
            WvParseAllSysData scramble(manager, true, nullptr);
            scramble.execParseRiffFile(other);
            QByteArray copy = before;
            WvParseAllSysData reader(manager, true, nullptr);
            reader.execParseRiff(copy);
        }
        QByteArray after;
        g_hardsim->makeAllSysDataRiff(model, after);
        auto chunks = [](const QByteArray& image) {
            QList<QPair<QByteArray, QByteArray>> out;
            for (int pos = 10; pos + 6 <= image.size();) {
                const int n = quint8(image[pos + 4]) | quint8(image[pos + 5]) << 8;
                out.append({image.mid(pos, 4), image.mid(pos + 6, n)});
                pos += 6 + n + (n & 1);
            }
            return out;
        };
        const auto a = chunks(before);
        const auto b = chunks(after);
        QCOMPARE(a.size(), b.size());
        QStringList differ;
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(a.at(i).first, b.at(i).first);
            if (a.at(i).second != b.at(i).second)
                differ.append(QString::fromLatin1(a.at(i).first));
        }
        qInfo() << "chunks not brought back:" << differ.join(' ');
        // the parameter chunks of every decoder family come back
        for (const char* tag : {"E104", "E1D1", "E1F0", "E270", "E290", "E2A0", "E2D3", "E2F0", "E311",
                                "F101", "F213", "F218", "F236", "F340", "F761"})
            QVERIFY2(!differ.contains(QLatin1String(tag)), tag);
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

    // An all-system-data image whose only value is the static IP address: the bank
    // shows whether the network settings were taken.
    static QByteArray allWithStaticIp(int model, quint32 address)
    {
        QByteArray body("MDLN\x04\x00", 6);
        body.append(char(model)).append(3, '\0');
        body.append("F213\x04\x00", 6);
        for (int i = 0; i < 4; ++i)
            body.append(char((address >> (8 * i)) & 0xFF));
        QByteArray image("RIFF", 4);
        image.append(char(body.size() & 0xFF)).append(char(body.size() >> 8)).append("ALL ", 4);
        return image + body;
    }
    static qint32 staticIp()
    {
        qint32 v = 0;
        g_didbank->value(quint32(WvDid::KDID_StaticIP) << 16, v);
        return v;
    }

    void riffReplies()
    {
        DebugLines lines;
        manager->ulx_changeModel(2, true, QString(), QString(), false);
        const QString riffdata = QDir::cleanPath(aurivoxRootFolder() + "riffdata");
        g_didbank->setValueAt(WvDid::KDID_StaticIP, 0, 0x0A000001);
        QByteArray other = riff("xyz ", 0);
        manager->appRiffDecode(&other);
        QFile file(riffdata);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), other);
        file.close();

        // A "riffdata" that cannot be written: reported, nothing applied.
        QVERIFY(QFile::remove(riffdata));
        QVERIFY(QDir().mkpath(riffdata));
        QSignalSpy shown(manager, &WvDataManager::sig_messageDisplay);
        QByteArray again = allWithStaticIp(0, 0x0B000001);
        manager->appRiffDecode(&again);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().first().toString().contains(QStringLiteral("Error: file store: ")));
        QCOMPARE(staticIp(), 0x0A000001);
        QDir(riffdata).removeRecursively();
        manager->appRiffDecode(nullptr);
    }

    void allSysDataRepliesAndTheNetworkMask_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("taken");
        QTest::newRow("offline, mask 1") << false << 1 << false;
        QTest::newRow("online, mask 0") << true << 0 << false;
        QTest::newRow("online, mask 1") << true << 1 << true;
    }
    void allSysDataRepliesAndTheNetworkMask()
    {
        QFETCH(bool, online);
        QFETCH(int, mask);
        QFETCH(bool, taken);
        DebugLines lines;
        manager->ulx_changeModel(2, true, QString(), QString(), false);
        g_didbank->setValueAt(WvDid::KDID_StaticIP, 0, 0x0A000001);
        g_didbank->setValueAt(WvDid::KDID_AppAsdLoadingMaskFlag, 0, mask);
        manager->link()->setOffline(!online);
        QByteArray all = allWithStaticIp(0, 0x0C000001);
        manager->appRiffDecode(&all);
        manager->link()->setOffline(true);
        QCOMPARE(staticIp(), taken ? 0x0C000001 : 0x0A000001);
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
