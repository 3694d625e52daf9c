// View framework: building every view model of a 24-fader console, and one page change.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "data/wvdatamanager.h"
#include "view/wvviewmanager.h"

class BenchView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    WvDataManager* m_data = nullptr;

private slots:
    void initTestCase()
    {
        // A throw-away home: never the user's own.
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
        // Page changes log every call; keep the output to the results.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
            if (type != QtDebugMsg)
                fprintf(stderr, "%s\n", qPrintable(msg));
        });
        m_data = new WvDataManager(3, nullptr);
    }

    void cleanupTestCase() { delete m_data; }

    // 273 view models plus the extra Dante device one.
    void buildThreeScreens()
    {
        QBENCHMARK {
            WvViewManager views(m_data, nullptr);
            QCOMPARE(views.viewModelCount(), 273);
        }
    }

    // One page change and back: only pointers switch and hooks run.
    void pageChange()
    {
        WvViewManager* views = m_data->viewManager();
        QBENCHMARK {
            views->changeView(WvViewManager::KEditEqView, 1, QList<QVariant>(), true);
            views->changeView(WvViewManager::KMainView, 1, QList<QVariant>(), false);
        }
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    BenchView bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_view.moc"
