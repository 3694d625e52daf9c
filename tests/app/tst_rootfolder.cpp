#include "app/rootfolder.h"
#include "library/wvfileio.h"

#include "debugcapture.h"
#include "qmlwarningguard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString kArchive = QStringLiteral(":/remoteresources/library.zip");
const QString kNotice = QStringLiteral(":/remoteresources/root_is_a_system_folder.txt");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString& path, const QByteArray& data, bool readOnly = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        return false;
    f.close();
    return !readOnly || QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
}

bool isOwnerWritable(const QString& path)
{
    return QFileInfo(path).permissions() & QFileDevice::WriteOwner;
}

// The text of the "F230" item of a minimal preset image, or an empty string.
// The name item "F230" (33 bytes) wherever it stands among the chunks.
QString presetName(const QByteArray& image)
{
    if (!image.startsWith("RIFF"))
        return QString();
    for (int pos = 10; pos + 6 <= image.size();) {
        const int n = quint8(image[pos + 4]) | quint8(image[pos + 5]) << 8;
        if (image.mid(pos, 4) == "F230" && n == 33 && pos + 6 + n <= image.size())
            return QString::fromUtf8(image.mid(pos + 6, 33).constData());
        pos += 6 + n + (n & 1);
    }
    return QString();
}

} // namespace

class TstRootFolder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QString m_startDir;
    QString m_documents;
    QString m_root;
    QString m_system;
    QString m_notice;

    static void makeWritable(const QString& top)
    {
        QFile::setPermissions(top, QFileInfo(top).permissions() | QFileDevice::WriteOwner
                                       | QFileDevice::ExeOwner);
        QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (!QFileInfo(p).isSymLink())
                QFile::setPermissions(p, QFileInfo(p).permissions() | QFileDevice::WriteOwner);
        }
    }

private slots:
    void initTestCase()
    {
        // Never the real Documents folder, even when run outside the test wrapper.
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
        qunsetenv("XDG_DOCUMENTS_DIR");
        m_startDir = QDir::currentPath();
        m_documents = m_home.path() + "/Documents";
        m_root = m_documents + "/Vantrel/AurivoxControl/root/";
        m_system = m_root + "SystemPartition_Root/";
        m_notice = m_documents + "/Vantrel/AurivoxControl/ATTENTION_root_is_a_System_Folder.txt";

        QVERIFY2(QFileInfo(kArchive).size() > 0, "the resources are not linked in");
        QVERIFY(readAll(kNotice).startsWith("Attention:"));
        QVERIFY(readAll(kNotice).trimmed().endsWith(
            "Do not delete or modify this folder or the files in it as it will prevent the software from working properly."));
        QCOMPARE(WvFileIO::rootFolder(), m_root);
    }

    void init()
    {
        QDir::setCurrent(m_startDir);
        if (QFileInfo::exists(m_documents)) {
            makeWritable(m_documents);
            QVERIFY(QDir(m_documents).removeRecursively());
        }
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(m_startDir);
        makeWritable(m_home.path());
    }

    void firstStart()
    {
        DebugCapture debug;
        refreshRootFolder();

        QVERIFY(QFileInfo(m_root).isDir());
        QCOMPARE(readAll(m_root + "library.zip"), readAll(kArchive));
        QVERIFY(!isOwnerWritable(m_root + "library.zip"));
        QCOMPARE(readAll(m_notice), readAll(kNotice));
        QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(),
                 QFileInfo(m_system).canonicalFilePath());
        QVERIFY(debug.messages.join('\n').contains(m_root));

        struct Kind
        {
            const char* folder;
            const char* extension;
            int count;
        };
        const Kind kinds[] = {
            { "comp/preset", "cml", 12 },      { "effect/preset", "fxl", 14 },
            { "eq/preset", "eql", 18 },        { "gate/preset", "gtl", 11 },
            { "module_fxrtn/preset", "mfl", 4 }, { "module_input/preset", "mil", 2 },
            { "module_output/preset", "mol", 1 }, { "userdefcon/preset", "udl", 1 },
            { "snapshot/preset/XA16", "snp7", 1 }, { "snapshot/preset/XA24", "snp7", 1 },
        };
        int total = 0;
        for (const Kind& kind : kinds) {
            const QDir dir(m_system + "library/" + kind.folder);
            const QStringList files = dir.entryList(QDir::Files);
            QVERIFY2(files.size() == kind.count, kind.folder);
            for (const QString& file : files) {
                // "P001_TAG_Name.ext": the image's name item carries the name.
                QVERIFY2(file.endsWith(QLatin1Char('.') + kind.extension), qPrintable(file));
                const QByteArray image = readAll(dir.filePath(file));
                QCOMPARE(image.mid(6, 3), QByteArray(kind.extension).left(3));
                const QString stem = QFileInfo(file).completeBaseName();
                const QString name = stem.section(QLatin1Char('_'), 2);
                QVERIFY(!name.isEmpty());
                QCOMPARE(presetName(image), name);
            }
            total += files.size();
        }
        QCOMPARE(total, 65);
        QVERIFY(QFileInfo::exists(m_system + "library/eq/preset/P001_EQ_A.Gtr 1.eql"));
        QVERIFY(QFileInfo::exists(m_system + "library/comp/preset/P001_CMP_A.Gtr.cml"));
        QVERIFY(QFileInfo::exists(m_system + "library/userdefcon/preset/P001_UDC_Inital Data.udl"));
        QVERIFY(readAll(m_system + "library/snapshot/SnapshotDataVersionList.txt").contains(".snp7"));
        QVERIFY(!QFileInfo::exists(m_system + "library/eq/preset/.keep"));
    }

    void laterStart()
    {
        refreshRootFolder();
        const QString userFile = m_system + "library/eq/preset/P100_EQ_My Vocal.eql";
        const QString builtIn = m_system + "library/eq/preset/P001_EQ_A.Gtr 1.eql";
        const QByteArray original = readAll(builtIn);
        QVERIFY(writeFile(userFile, "mine"));
        QVERIFY(writeFile(builtIn, "edited by the user", true));
        QVERIFY(writeFile(m_notice, "my own notes", true));
        QVERIFY(writeFile(m_root + "library.zip", "left from the previous start", true));
        const char* const models[] = { "XA16", "XA24" };
        for (const char* model : models) {
            for (const char* ext : { ".snp", ".snp2" }) {
                QVERIFY(writeFile(m_system + "library/snapshot/preset/" + model
                                      + "/P001_00_Initial Data" + ext,
                                  "old format", true));
            }
        }

        refreshRootFolder();

        QCOMPARE(readAll(userFile), QByteArray("mine"));
        QCOMPARE(readAll(builtIn), original);
        QCOMPARE(readAll(m_notice), QByteArray("my own notes"));
        QCOMPARE(readAll(m_root + "library.zip"), readAll(kArchive));
        for (const char* model : models) {
            const QDir dir(m_system + "library/snapshot/preset/" + model);
            QCOMPARE(dir.entryList(QDir::Files), QStringList { "P001_00_Initial Data.snp7" });
        }
    }

    // Unpacking is skipped while nothing changed; any change to what it wrote
    // brings the full unpack back.
    void unchangedLibraryIsNotUnpackedAgain()
    {
        refreshRootFolder();
        const QString builtIn = m_system + "library/comp/preset/P001_CMP_A.Gtr.cml";
        const QByteArray original = readAll(builtIn);
        const QDateTime copied = QFileInfo(m_root + "library.zip").lastModified();
        QThread::msleep(20);

        QDir::setCurrent(m_startDir);
        refreshRootFolder();
        QCOMPARE(QFileInfo(m_root + "library.zip").lastModified(), copied);
        QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(m_system).canonicalFilePath());

        QVERIFY(QFile::remove(builtIn));
        refreshRootFolder();
        QCOMPARE(readAll(builtIn), original);
        QVERIFY(QFileInfo(m_root + "library.zip").lastModified() > copied);

        QVERIFY(writeFile(builtIn, "edited by the user"));
        refreshRootFolder();
        QCOMPARE(readAll(builtIn), original);
    }

    void failuresAreSurvived_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("root path blocked by a file") << "blocked";
        QTest::newRow("library.zip is a folder") << "zipfolder";
        QTest::newRow("root folder read-only") << "readonly";
    }

    void failuresAreSurvived()
    {
        QFETCH(QString, setup);
        if (setup == "blocked") {
            QVERIFY(writeFile(m_documents + "/Vantrel/AurivoxControl/root", "not a folder"));
        } else if (setup == "zipfolder") {
            QVERIFY(QDir().mkpath(m_root + "library.zip/inside"));
        } else {
            QVERIFY(QDir().mkpath(m_root));
            if (::geteuid() == 0) {
                // Permissions do not bind the super-user; a file where the system
                // folder goes refuses the unpacking for everyone.
                QVERIFY(writeFile(m_root + "SystemPartition_Root", "not a folder"));
            } else {
                QVERIFY(QFile::setPermissions(m_root, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            }
        }

        refreshRootFolder();

        if (setup != "zipfolder")
            QVERIFY(!QFileInfo::exists(m_system));
        if (setup == "blocked") {
            QCOMPARE(readAll(m_documents + "/Vantrel/AurivoxControl/root"), QByteArray("not a folder"));
        } else {
            // The notice goes beside the root folder, which stays writable.
            QCOMPARE(readAll(m_notice), readAll(kNotice));
        }
        if (setup == "zipfolder")
            QVERIFY(QFileInfo(m_root + "library.zip/inside").isDir());
    }
};

AURIVOX_TEST_MAIN(TstRootFolder)
#include "tst_rootfolder.moc"
