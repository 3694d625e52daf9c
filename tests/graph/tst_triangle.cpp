#include "graph/triangle.h"
#include "glwindow.h"
#include "nodeprobe.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>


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

    // Below one pixel every vertex collapses to (0, 0); the counts stay fixed.
    void emptySizeCollapses_data()
    {
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        QTest::newRow("no width") << 0.0 << 14.0;
        QTest::newRow("no height") << 14.0 << 0.0;
        QTest::newRow("negative") << -3.0 << 14.0;
        QTest::newRow("half a pixel") << 0.5 << 14.0;
    }
    void emptySizeCollapses()
    {
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        QCOMPARE(Triangle::fillVertices(w, h), QVector<QPointF>(3));
        QCOMPARE(Triangle::strokeVertices(w, h), QVector<QPointF>(8));
    }

    // The outline is a strip inside the triangle: one pixel along the top edge
    // and b = √(2·h / w) along the slopes, closing on its first pair.
    void outline_data()
    {
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        QTest::addColumn<QVector<QPointF>>("strip");
        QTest::newRow("8 x 7") << 8.0 << 7.0
                               << QVector<QPointF>{{0, 0}, {1.3229, 1}, {8, 0}, {6.6771, 1}, {4, 7}, {4, 5.6771}, {0, 0}, {1.3229, 1}};
        QTest::newRow("12 x 8") << 12.0 << 8.0
                                << QVector<QPointF>{{0, 0}, {1.1547, 1}, {12, 0}, {10.8453, 1}, {6, 8}, {6, 6.8453}, {0, 0}, {1.1547, 1}};
        QTest::newRow("flat 40 x 10") << 40.0 << 10.0
                                      << QVector<QPointF>{{0, 0}, {0.7071, 1}, {40, 0}, {39.2929, 1}, {20, 10}, {20, 9.2929}, {0, 0}, {0.7071, 1}};
    }
    void outline()
    {
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        QFETCH(QVector<QPointF>, strip);
        const QVector<QPointF> got = Triangle::strokeVertices(w, h);
        QCOMPARE(got.size(), strip.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(near(got[i], strip[i], 1e-4), qPrintable(QString::number(i)));
    }

    // Two triangle strips of 3 and 8 vertices; an unset fill draws opaque black.
    void nodes()
    {
        NodeProbe<Triangle> t(8, 7);
        QSGNode* root = t.pass();
        QCOMPARE(root->childCount(), 2);
        QCOMPARE(t.node(0)->geometry()->drawingMode(), QSGGeometry::DrawTriangleStrip);
        QCOMPARE(t.node(1)->geometry()->drawingMode(), QSGGeometry::DrawTriangleStrip);
        QCOMPARE(t.vertices(0), (QVector<QPointF>{{0, 0}, {8, 0}, {4, 7}}));
        QCOMPARE(t.vertices(1).size(), 8);
        const QColor fill = t.colour(0);
        QCOMPARE(fill.rgba(), qRgba(0, 0, 0, 255));
        QCOMPARE(t.colour(1).alpha(), 0);

        t.setColor(Qt::white);
        QCOMPARE(t.redraws, 1);
        QCOMPARE(t.pass(), root);
        QCOMPARE(t.materialMarks, 1);
        QCOMPARE(t.colour(0), QColor(Qt::white));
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
        QVERIFY(QTest::qWaitForWindowExposed(window));
        AURIVOX_SKIP_UNLESS_GL(window);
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
