// Start-up cost of refreshing the root folder from the built-in library archive.
#include "app/rootfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class BenchRootFolder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // A throw-away Documents folder: never the user's own.
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
        qunsetenv("XDG_DOCUMENTS_DIR");
    }

    // A usual start: the root folder is already there from earlier starts.
    void laterStart()
    {
        refreshRootFolder();
        QBENCHMARK {
            refreshRootFolder();
        }
    }

    // The first start, including the creation of every folder.
    void firstStart()
    {
        const QString documents = m_home.path() + "/Documents";
        QBENCHMARK {
            QDir::setCurrent(m_home.path());
            QDir(documents).removeRecursively();
            refreshRootFolder();
        }
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchRootFolder bench;
    const int rc = QTest::qExec(&bench, argc, argv);
    QDir::setCurrent(QDir::tempPath()); // leave the temporary home before it is removed
    return rc;
}

#include "bench_rootfolder.moc"
