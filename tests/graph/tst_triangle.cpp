#include "graph/triangle.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

namespace {
// Distance of p from the infinite line through a and b.
qreal distanceToLine(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    return qAbs(d.x() * (a.y() - p.y()) - d.y() * (a.x() - p.x())) / qSqrt(d.x() * d.x() + d.y() * d.y());
}
} // namespace

class TestTriangle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle"); }

    void fillPointsDown_data()
    {
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        QTest::newRow("arrow key") << 14.0 << 14.0;
        QTest::newRow("wide") << 40.0 << 10.0;
        QTest::newRow("tall") << 6.0 << 30.0;
    }
    void fillPointsDown()
    {
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        const QVector<QPointF> fill = Triangle::fillVertices(w, h);
        QCOMPARE(fill, (QVector<QPointF>{QPointF(0, 0), QPointF(w, 0), QPointF(w / 2, h)}));
    }

    void emptySizeHasNoGeometry_data()
    {
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        QTest::newRow("no width") << 0.0 << 14.0;
        QTest::newRow("no height") << 14.0 << 0.0;
        QTest::newRow("negative") << -3.0 << 14.0;
    }
    void emptySizeHasNoGeometry()
    {
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        QVERIFY(Triangle::fillVertices(w, h).isEmpty());
        QVERIFY(Triangle::strokeVertices(w, h).isEmpty());
    }

    // Each inner corner lies one band inside both sides that meet at its
    // outer corner, so the ring is one band wide all round.
    void bandIsOneBandWide_data()
    {
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        QTest::addColumn<qreal>("band");
        QTest::newRow("arrow key") << 14.0 << 14.0 << 1.0;
        QTest::newRow("wide") << 40.0 << 10.0 << 1.0;
        QTest::newRow("thick band") << 30.0 << 30.0 << 3.0;
    }
    void bandIsOneBandWide()
    {
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        QFETCH(qreal, band);
        const QVector<QPointF> outer = Triangle::fillVertices(w, h);
        const QVector<QPointF> strip = Triangle::strokeVertices(w, h, band);
        QCOMPARE(strip.size(), 8);
        QCOMPARE(strip[6], strip[0]); // the ring closes
        QCOMPARE(strip[7], strip[1]);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(strip[2 * i], outer[i]);
            const QPointF inner = strip[2 * i + 1];
            const QPointF prev = outer[(i + 2) % 3];
            const QPointF next = outer[(i + 1) % 3];
            QVERIFY2(qAbs(distanceToLine(inner, outer[i], prev) - band) < 1e-9, qPrintable(QString::number(i)));
            QVERIFY2(qAbs(distanceToLine(inner, outer[i], next) - band) < 1e-9, qPrintable(QString::number(i)));
        }
    }

    void bandFillsATriangleNarrowerThanIt()
    {
        // Inradius of a 2 × 2 triangle is below one unit: the inner corners meet.
        const QVector<QPointF> strip = Triangle::strokeVertices(2, 2, 1.0);
        QCOMPARE(strip.size(), 8);
        QCOMPARE(strip[1], strip[3]);
        QCOMPARE(strip[3], strip[5]);
    }

    void coloursSignalOnlyOnChange()
    {
        Triangle t;
        QCOMPARE(t.strokeColor(), QColor(Qt::transparent));
        QSignalSpy fill(&t, &Triangle::colorChanged);
        QSignalSpy band(&t, &Triangle::strokeColorChanged);
        t.setColor(Qt::white);
        t.setColor(Qt::white);
        t.setStrokeColor(Qt::red);
        t.setStrokeColor(Qt::red);
        t.setStrokeColor(Qt::transparent);
        QCOMPARE(fill.count(), 1);
        QCOMPARE(band.count(), 2);
        QCOMPARE(t.color(), QColor(Qt::white));
    }

    // On a real window: fill inside, band along the top edge, nothing outside
    // the slanted sides, and a colour change redraws.
    void drawsFillAndBand()
    {
        QQmlApplicationEngine engine;
        engine.loadData(R"(
            import QtQuick
            import Triangle 1.0
            Window {
                width: 60; height: 60; visible: true; color: "black"
                Triangle { objectName: "t"; x: 10; y: 10; width: 40; height: 40; color: "red"; strokeColor: "blue" }
            })");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
            QSKIP("the software scene graph draws no custom geometry");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* t = window->findChild<Triangle*>(QStringLiteral("t"));
        QVERIFY(t);

        auto pixel = [window](int x, int y) {
            const QImage image = window->grabWindow();
            return QColor(image.pixel(qRound(x * image.devicePixelRatio()), qRound(y * image.devicePixelRatio())));
        };
        QCOMPARE(pixel(30, 20), QColor(Qt::red));   // inside
        QCOMPARE(pixel(30, 10), QColor(Qt::blue));  // the top edge's band
        QCOMPARE(pixel(12, 40), QColor(Qt::black)); // left of the left side
        QCOMPARE(pixel(48, 40), QColor(Qt::black)); // right of the right side
        QCOMPARE(pixel(30, 55), QColor(Qt::black)); // below the apex

        t->setColor(Qt::green);
        t->setStrokeColor(Qt::transparent);
        QTRY_COMPARE(pixel(30, 20), QColor(Qt::green));
        QCOMPARE(pixel(30, 10), QColor(Qt::green));
    }
};

AURIVOX_TEST_MAIN(TestTriangle)
#include "tst_triangle.moc"
