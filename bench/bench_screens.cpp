// Console-screen host of the 24-fader model: creating it with its 21 home
// pages, and one screen change through the screen loader.
#include <QColor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/wvfont.h"
#include "data/wvdatamanager.h"
#include "view/wvviewmanager.h"

namespace {
const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 1024
    height: 748
    visible: true
    property real g_pt: 1
    property bool g_f_fulldisplay_mode: false
    Loader { objectName: "gamen_loader"; width: 800; height: 480; source: "qrc:/qml/WvMain.qml" }
}
)";
const char* const kColours[] = {"uiColorOff",   "uiColorOffGray",    "uiColorBlue",   "uiColorSkyBlue",
                                "uiColorGreen", "uiColorLightGreen", "uiColorYellow", "uiColorOrange",
                                "uiColorRed",   "uiColorPink",       "uiColorViolet", "uiColorWhite"};
} // namespace

class BenchScreens : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    WvDataManager* m_data = nullptr;
    QQmlEngine* m_engine = nullptr;

    std::unique_ptr<QObject> createHost()
    {
        QQmlComponent component(m_engine);
        component.setData(kWindow, QUrl(QStringLiteral("qrc:/bench/window.qml")));
        return std::unique_ptr<QObject>(component.create());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
        // Page changes log every call; keep the output to the results.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
            if (type != QtDebugMsg)
                fprintf(stderr, "%s\n", qPrintable(msg));
        });
        qmlRegisterType<WvFont>("WvFont", 1, 0, "WvFont");
        m_data = new WvDataManager(3, nullptr);
        m_engine = new QQmlEngine;
        QQmlContext* ctx = m_engine->rootContext();
        ctx->setContextProperty(QStringLiteral("manager"), m_data);
        ctx->setContextProperty(QStringLiteral("viewManager"), m_data->viewManager());
        ctx->setContextProperty(QStringLiteral("isDebugMode"), false);
        for (const char* c : kColours)
            ctx->setContextProperty(QString::fromLatin1(c), QColor(Qt::gray));
    }

    void cleanupTestCase()
    {
        delete m_engine;
        delete m_data;
    }

    void createHostWith21Pages()
    {
        QBENCHMARK {
            std::unique_ptr<QObject> window = createHost();
            QVERIFY(window && window->findChild<QObject*>(QStringLiteral("wvmain")));
        }
    }

    // Home -> menu -> home: two loader changes, two view-manager changes.
    void oneScreenChange()
    {
        std::unique_ptr<QObject> window = createHost();
        QObject* host = window->findChild<QObject*>(QStringLiteral("wvmain"));
        QVERIFY(host);
        QBENCHMARK {
            QMetaObject::invokeMethod(host, "showMenu");
            QMetaObject::invokeMethod(host, "resetHome");
        }
        QCOMPARE(int(m_data->viewManager()->currentView(0)), int(WvViewManager::KMainView));
    }
};

QTEST_MAIN(BenchScreens)
#include "bench_screens.moc"
