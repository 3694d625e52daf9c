// Name keyboard: creating KvKeyboardChName (91 icon cells, 68 pictures) in a
// window, and the time from an on-screen key press to its enterClicked report.
#include <QColor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "benchsupport.h"
#include "did/wvdid.h"
#include "graph/triangle.h"

namespace {
const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import "qrc:/qml/kvQml"
Window {
    width: 800
    height: 480
    visible: true
    property alias keyboard: kbd
    QtObject {
        id: vm
        property int tabIndex: 2
        property bool colorPalletVisible: false
        property bool iconPalletVisible: false
    }
    QtObject {
        id: mod
        property QtObject module: QtObject {
            function string(did) { return "Vocal" }
            function value(did) { return 3 }
        }
    }
    KvKeyboardChName { id: kbd; viewModel: vm; module: mod }
}
)";
const char* const kColours[] = {"uiColorBlue", "uiColorSkyBlue", "uiColorGreen", "uiColorLightGreen",
                                "uiColorYellow", "uiColorOrange", "uiColorRed", "uiColorPink",
                                "uiColorViolet", "uiColorWhite"};
} // namespace

class BenchKeyboard : public QObject
{
    Q_OBJECT

private:
    QQmlEngine* m_engine = nullptr;

    std::unique_ptr<QQuickWindow> createWindow()
    {
        QQmlComponent component(m_engine);
        component.setData(kWindow, QUrl(QStringLiteral("qrc:/bench/keyboard.qml")));
        auto* window = qobject_cast<QQuickWindow*>(component.create());
        if (!window)
            qWarning("%s", qPrintable(component.errorString()));
        return std::unique_ptr<QQuickWindow>(window);
    }

private slots:
    void initTestCase()
    {
        qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle");
        qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
        m_engine = new QQmlEngine;
        for (const char* c : kColours)
            m_engine->rootContext()->setContextProperty(QString::fromLatin1(c), QColor(Qt::gray));
    }

    void cleanupTestCase() { delete m_engine; }

    // Opens on the icon palette, so the grid's cells and pictures are made.
    void createWithIconPalette()
    {
        QBENCHMARK {
            std::unique_ptr<QQuickWindow> window = createWindow();
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
    }

    void keyPressToReport()
    {
        std::unique_ptr<QQuickWindow> window = createWindow();
        QVERIFY(window && QTest::qWaitForWindowExposed(window.get()));
        QObject* keyboard = window->property("keyboard").value<QObject*>();
        keyboard->property("viewModel").value<QObject*>()->setProperty("iconPalletVisible", false);
        QQuickItem* key = findItem(window->contentItem(), QStringLiteral("key_a"));
        QVERIFY(key);
        const QPoint centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
        QSignalSpy reports(keyboard, SIGNAL(enterClicked(QVariant)));
        QBENCHMARK {
            QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, centre);
            QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        }
        QVERIFY(!reports.isEmpty());
    }
};

QTEST_MAIN(BenchKeyboard)
#include "bench_keyboard.moc"
