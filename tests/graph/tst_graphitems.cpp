#include "debuglines.h"
#include "graph/drawarc.h"
#include "graph/eqgainindicator.h"
#include "graph/fpstext.h"
#include "graph/kvcdcirclepoint.h"
#include "graph/kvcompgraph.h"
#include "graph/kvduckergraph.h"
#include "graph/kvexpandergraph.h"
#include "graph/kvgategraph.h"
#include "graph/kvgecirclepoint.h"
#include "graph/triangle.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {
// A DrawArc that counts its paints.
class CountingArc : public DrawArc
{
    Q_OBJECT
public:
    void paint(QPainter* painter) override
    {
        ++paints;
        DrawArc::paint(painter);
    }
    int paints = 0;
};

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

int alphaAt(const QImage& image, qreal x, qreal y)
{
    return qAlpha(image.pixel(int(x), int(y)));
}
} // namespace

class TestGraphItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // As the application registers them.
        qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle");
        qmlRegisterType<FPSText>("FPSText", 1, 0, "FPSText");
        qmlRegisterType<KvGateGraph>("KvGateGraph", 1, 0, "KvGateGraph");
        qmlRegisterType<KvCompGraph>("KvCompGraph", 1, 0, "KvCompGraph");
        qmlRegisterType<KvExpanderGraph>("KvExpanderGraph", 1, 0, "KvExpanderGraph");
        qmlRegisterType<KvDuckerGraph>("KvDuckerGraph", 1, 0, "KvDuckerGraph");
        qmlRegisterType<KvCDCirclePoint>("KvCDCirclePoint", 1, 0, "KvCDCirclePoint");
        qmlRegisterType<KvGECirclePoint>("KvGECirclePoint", 1, 0, "KvGECirclePoint");
        qmlRegisterType<DrawArc>("DrawArc", 1, 0, "DrawArc");
        qmlRegisterType<CountingArc>("CountingArc", 1, 0, "CountingArc");
    }

    // Each type as the screens write it, shown in a window: no QML warning.
    void createdFromQml_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("body");
        QTest::newRow("Triangle") << "Triangle" << "width: 8; height: 7; color: \"white\"";
        QTest::newRow("Triangle turned") << "Triangle" << "width: 12; height: 8; rotation: 180; strokeColor: \"black\"";
        QTest::newRow("FPSText") << "FPSText" << "width: 20; height: 10; Text { text: parent.fps }";
        QTest::newRow("KvCompGraph") << "KvCompGraph"
                                     << "width: 240; height: 240; fillColor: \"#22A1FF\"; ss_opacity: 0.55; "
                                        "thresh: 20; ratio: 10; knee: 2; automake: true; gain: 3; lineWidth: 2";
        QTest::newRow("KvExpanderGraph") << "KvExpanderGraph"
                                         << "width: 240; height: width; thresh: 20; ratio: 2; knee: 1; "
                                            "lineWidth: 2; ss_opacity: 1";
        QTest::newRow("KvGateGraph") << "KvGateGraph"
                                     << "width: 240; height: 240; thresh: 40; range: 20; lineWidth: 2; "
                                        "fillColor: \"#81B700\"; ss_opacity: 0.55";
        QTest::newRow("KvDuckerGraph") << "KvDuckerGraph"
                                       << "width: 40; height: 40; threshStep: 3; attenuationStep: 6";
        QTest::newRow("KvCDCirclePoint") << "KvCDCirclePoint"
                                         << "width: 240; height: 240; effectType: 1; threshStep: 2; "
                                            "attenuationStep: 3; radius: 17; innerXColor: \"#328B11\"";
        QTest::newRow("KvGECirclePoint") << "KvGECirclePoint"
                                         << "width: 240; height: 240; effectType: 0; gateThresh: 40; range: 20; "
                                            "exThresh: 30; ratio: 4";
        QTest::newRow("DrawArc") << "DrawArc"
                                 << "width: 40; height: 40; color: \"#22A1FF\"; arcRect: Qt.rect(2, 2, 36, 36); "
                                    "startAngle: 240 * 16; spanAngle: -300 * 16; strokeWidth: 3";
    }
    void createdFromQml()
    {
        QFETCH(QString, type);
        QFETCH(QString, body);
        QQmlApplicationEngine engine;
        engine.loadData(QStringLiteral("import QtQuick\nimport %1 1.0\nWindow { width: 260; height: 260; visible: true\n"
                                       "    %1 { objectName: \"item\"; %2 }\n}\n")
                            .arg(type, body)
                            .toUtf8());
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* item = window->findChild<QQuickItem*>(QStringLiteral("item"));
        QVERIFY(item);
        QCOMPARE(QString::fromLatin1(item->metaObject()->className()), type);
        QCOMPARE(QmlWarningGuard::count(), 0);
    }

    void fpsCountsPaintsOfTheLastSecond()
    {
        FPSText item;
        item.setSize(QSizeF(20, 10));
        QImage image = blank(20, 10);
        QPainter painter(&image);
        QSignalSpy changed(&item, &FPSText::fpsChanged);
        item.paint(&painter);
        QCOMPARE(item.fps(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 0);
        for (int i = 0; i < 60; ++i)
            item.paint(&painter);
        QCOMPARE(item.fps(), 60);
        QCOMPARE(item.property("fps").toInt(), 60);
        painter.end();
        QCOMPARE(image, blank(20, 10)); // draws nothing visible
    }

    // The shared history is logged once per 100 paints, whatever item painted.
    void fpsHistoryLine()
    {
        FPSText first;
        FPSText second;
        QImage image = blank(4, 4);
        QPainter painter(&image);
        DebugLines lines;
        for (int i = 0; i < 50; ++i) {
            first.paint(&painter);
            second.paint(&painter);
        }
        QCOMPARE(lines.count(QStringLiteral("FPS")), 1);
        const QRegularExpression line(QStringLiteral("^FPS QList\\(([^)]*)\\)$"));
        QString logged;
        for (const QString& l : lines.lines)
            if (l.startsWith(QLatin1String("FPS")))
                logged = l;
        const QRegularExpressionMatch match = line.match(logged);
        QVERIFY2(match.hasMatch(), qPrintable(logged));
        QCOMPARE(match.captured(1).split(QStringLiteral(", ")).size(), 100);
    }

    void arcPaintsWithSquareCaps()
    {
        DrawArc arc;
        QVERIFY(arc.antialiasing());
        arc.setSize(QSizeF(60, 60));
        arc.setColor(Qt::red);
        arc.setArcRect(QRectF(10, 10, 40, 40));
        arc.setStartAngle(0);
        arc.setSpanAngle(90 * 16);
        arc.setStrokeWidth(4);
        QImage image = blank(60, 60);
        {
            QPainter painter(&image);
            arc.paint(&painter);
        }
        QCOMPARE(alphaAt(image, 30 + 20 * M_SQRT1_2, 30 - 20 * M_SQRT1_2), 255); // the quarter up and right
        QCOMPARE(alphaAt(image, 30 - 20 * M_SQRT1_2, 30 + 20 * M_SQRT1_2), 0);   // not the opposite one
        QCOMPARE(QColor::fromRgba(image.pixel(44, 15)), QColor(Qt::red));
        // The square cap reaches half the pen width past the start at three o'clock.
        QCOMPARE(alphaAt(image, 50, 31), 255);
        QCOMPARE(alphaAt(image, 50, 33), 0);
    }

    // A repaint follows a changed value only: an unchanged write on one arc
    // leaves it out of the frame another arc's change causes.
    void arcRepaintsOnChange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("same");
        QTest::addColumn<QVariant>("changed");
        QTest::newRow("color") << QByteArray("color") << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::green));
        QTest::newRow("arcRect") << QByteArray("arcRect") << QVariant(QRectF(2, 2, 36, 36 + 1e-13))
                                 << QVariant(QRectF(2, 2, 36, 30));
        QTest::newRow("startAngle") << QByteArray("startAngle") << QVariant(160) << QVariant(320);
        QTest::newRow("spanAngle") << QByteArray("spanAngle") << QVariant(-1600) << QVariant(-800);
        QTest::newRow("strokeWidth") << QByteArray("strokeWidth") << QVariant(3.0) << QVariant(3.5);
    }
    void arcRepaintsOnChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, same);
        QFETCH(QVariant, changed);
        QQmlApplicationEngine engine;
        engine.loadData(R"(
            import QtQuick
            import CountingArc 1.0
            Window {
                width: 100; height: 50; visible: true
                CountingArc { objectName: "arc"; width: 40; height: 40; color: "red"; arcRect: Qt.rect(2, 2, 36, 36)
                              startAngle: 160; spanAngle: -1600; strokeWidth: 3 }
                CountingArc { objectName: "other"; x: 50; width: 40; height: 40; color: "red"
                              arcRect: Qt.rect(2, 2, 36, 36); startAngle: 0; spanAngle: 800; strokeWidth: 3 }
            })");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        auto* arc = window->findChild<CountingArc*>(QStringLiteral("arc"));
        auto* other = window->findChild<CountingArc*>(QStringLiteral("other"));
        QVERIFY(arc && other);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(arc->paints > 0 && other->paints > 0);

        const int before = arc->paints;
        const int otherBefore = other->paints;
        QVERIFY(arc->setProperty(property, same));
        other->setSpanAngle(other->spanAngle() + 16);
        QTRY_VERIFY(other->paints > otherBefore);
        QCOMPARE(arc->paints, before);

        QVERIFY(arc->setProperty(property, changed));
        QTRY_VERIFY(arc->paints > before);
        QCOMPARE(arc->property(property), changed);
    }

    void gainArc_data()
    {
        QTest::addColumn<double>("val");
        QTest::addColumn<int>("span");
        QTest::newRow("none") << 0.0 << 0;
        QTest::newRow("one radian") << 1.0 << -891;
        QTest::newRow("negative") << -0.5 << 445;
        QTest::newRow("beyond a turn") << 100.0 << -5760;
    }
    void gainArc()
    {
        QFETCH(double, val);
        QFETCH(int, span);
        QCOMPARE(Eqgainindicator::spanFor(val), span);
    }

    // A 32-pixel item draws in a 26-pixel square centred in it, from twelve
    // o'clock clockwise; a zero gain draws nothing.
    void gainArcPaints()
    {
        QCOMPARE(Eqgainindicator::arcSquare(QRectF(0, 0, 32, 32)), QRectF(3, 3, 26, 26));
        Eqgainindicator item;
        QVERIFY(item.antialiasing());
        item.setSize(QSizeF(32, 32));
        item.setGraphColor(Qt::red);
        item.setLineWidth(2.9);
        QCOMPARE(item.lineWidth(), 2.9);
        QImage image = blank(32, 32);
        {
            QPainter painter(&image);
            item.paint(&painter);
        }
        QCOMPARE(image, blank(32, 32));

        QSignalSpy changed(&item, &Eqgainindicator::valChanged);
        item.setVal(1.0);
        item.setVal(1.0);
        QCOMPARE(changed.count(), 1);
        {
            QPainter painter(&image);
            item.paint(&painter);
        }
        const qreal r = 13;
        auto at = [&](qreal degreesClockwise) {
            const qreal a = qDegreesToRadians(degreesClockwise);
            return alphaAt(image, 16 + r * std::sin(a), 16 - r * std::cos(a));
        };
        QVERIFY(at(5) > 200);
        QVERIFY(at(30) > 200);
        QVERIFY(at(50) > 200);
        QCOMPARE(at(75), 0);
        QCOMPARE(at(-30), 0);
        QCOMPARE(alphaAt(image, 1, 16), 0); // nothing outside the square
    }
};

AURIVOX_TEST_MAIN(TestGraphItems)
#include "tst_graphitems.moc"
