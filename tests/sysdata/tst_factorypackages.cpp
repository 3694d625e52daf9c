// The built-in factory packages are what the writer makes from the model
// templates with a fixed stamp, times and time zone. With
// AURIVOX_WRITE_FACTORY_PACKAGES=<folder> the packages are written there.
#include <QDir>
#include <QFile>
#include <QtTest>

#include <ctime>

#include "library/wvfileio.h"
#include "library/wvfoldercompressor.h"
#include "qmlwarningguard.h"
#include "sysdata/wvminiunz.h"
#include "ziptesthelpers.h"

using namespace ziptest;

namespace {

const QStringList kTypes { "comp", "effect", "eq", "gate", "geq", "module_fxrtn", "module_input", "module_output",
                           "snapshot", "userdefcon" };
const QString kStamp = QStringLiteral("20250821113256");

// Builds the package of one model in the user partition and returns its bytes.
QByteArray makePackage(const QString& model, const QString& archive)
{
    const QDateTime when(QDate(2025, 8, 21), QTime(11, 32, 56), Qt::UTC);
    const QString partition = QDir::cleanPath(WvFileIO::rootFolder() + "UserPartition_Root");
    const QString emmc = partition + "/media/emmc";
    QDir(emmc).removeRecursively();
    for (const QString& t : kTypes)
        QDir().mkpath(emmc + "/library/" + t + "/user01");
    QFile::remove(emmc + "/all_sys_data.bin");
    QFile::copy(":/remoteresources/asdbin/" + model + "/all_sys_data.bin", emmc + "/all_sys_data.bin");
    QFile::setPermissions(emmc + "/all_sys_data.bin", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString marker = emmc + "/dt" + kStamp;
    writeFile(marker, {});
    for (const QString& t : kTypes) {
        setTime(emmc + "/library/" + t + "/user01", when);
        setTime(emmc + "/library/" + t, when);
    }
    setTime(emmc + "/all_sys_data.bin", when);
    setTime(marker, when);
    QFile::remove(archive);
    WvFolderCompressor compressor;
    const bool ok = compressor.compressFolder(emmc + "/library", archive)
        && compressor.appendFileToZipFile(emmc + "/all_sys_data.bin", archive)
        && compressor.appendFileToZipFile(marker, archive);
    QFile::remove(marker);
    return ok ? readAll(archive) : QByteArray();
}

} // namespace

class TstFactoryPackages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
    }

    void packages_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("24") << "XA24" << "ALL_SYS_DATA_FactoryReset.asd5";
        QTest::newRow("16") << "XA16" << "ALL_SYS_DATA_FactoryReset_16.asd5";
    }

    void packages()
    {
        QFETCH(QString, model);
        QFETCH(QString, name);
        const QString out = QDir::cleanPath(WvFileIO::rootFolder() + "out");
        QVERIFY(QDir().mkpath(out));
        const QByteArray first = makePackage(model, out + "/a.asd5");
        const QByteArray second = makePackage(model, out + "/b.asd5");
        QVERIFY(!first.isEmpty());
        QCOMPARE(first, second);

        const QString writeTo = qEnvironmentVariable("AURIVOX_WRITE_FACTORY_PACKAGES");
        if (!writeTo.isEmpty())
            QVERIFY(writeFile(writeTo + "/" + name, first));

        QList<QByteArray> expected;
        for (const QString& t : kTypes)
            expected.append(("media/emmc/library/" + t + "/user01/").toLatin1());
        expected << "media/emmc/all_sys_data.bin" << ("media/emmc/dt" + kStamp).toLatin1();
        QCOMPARE(names(out + "/a.asd5"), expected);
        const QList<EntryInfo> list = entries(out + "/a.asd5");
        QCOMPARE(list[10].size, 36954u);
        for (const EntryInfo& e : list)
            QCOMPARE(e.method, 8ul);
        WvMiniUnz unz;
        QCOMPARE(unz.archiveTimestamp(out + "/a.asd5"), kStamp);

        QFile resource(":/remoteresources/" + name);
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QCOMPARE(resource.readAll(), first);
    }
};

AURIVOX_TEST_MAIN(TstFactoryPackages)
#include "tst_factorypackages.moc"
