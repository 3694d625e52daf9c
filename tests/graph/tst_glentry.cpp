#include "glwindow.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

// The smallest custom geometry: a red square over the item.
class GeometrySquare : public QQuickItem
{
    Q_OBJECT
public:
    GeometrySquare() { setFlag(ItemHasContents, true); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGGeometryNode*>(old);
        if (!node) {
            node = new QSGGeometryNode;
            auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4);
            geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
            node->setGeometry(geometry);
            node->setFlag(QSGNode::OwnsGeometry);
            auto* material = new QSGFlatColorMaterial;
            material->setColor(Qt::red);
            node->setMaterial(material);
            node->setFlag(QSGNode::OwnsMaterial);
        }
        QSGGeometry::Point2D* v = node->geometry()->vertexDataAsPoint2D();
        const float w = float(width());
        const float h = float(height());
        v[0].set(0, 0);
        v[1].set(w, 0);
        v[2].set(0, h);
        v[3].set(w, h);
        node->markDirty(QSGNode::DirtyGeometry);
        return node;
    }
};

// Proves the OpenGL test entry: a geometry node reaches the window's pixels.
class TestGlEntry : public QObject
{
    Q_OBJECT
private slots:
    void geometryNodeDraws()
    {
        qmlRegisterType<GeometrySquare>("GlEntry", 1, 0, "GeometrySquare");
        QQmlApplicationEngine engine;
        QQuickWindow* window = exposedWindow(engine, R"(
            import QtQuick
            import GlEntry 1.0
            Window {
                width: 40; height: 40; visible: true; color: "black"
                GeometrySquare { x: 10; y: 10; width: 20; height: 20 }
            })");
        QVERIFY(window);
        AURIVOX_SKIP_UNLESS_GL(window);
        QCOMPARE(grabbedPixel(window, 20, 20), QColor(Qt::red));
        QCOMPARE(grabbedPixel(window, 11, 28), QColor(Qt::red));
        QCOMPARE(grabbedPixel(window, 5, 5), QColor(Qt::black));
        QCOMPARE(grabbedPixel(window, 35, 20), QColor(Qt::black));
    }
};

AURIVOX_TEST_MAIN(TestGlEntry)
#include "tst_glentry.moc"
