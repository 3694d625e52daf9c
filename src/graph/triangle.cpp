#include "triangle.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QtMath>

namespace {

QSGGeometryNode* makeNode(QSGGeometry::DrawingMode mode)
{
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(mode);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void fill(QSGGeometryNode* node, const QVector<QPointF>& points, const QColor& colour)
{
    QSGGeometry* geometry = node->geometry();
    // A transparent colour draws nothing: leave the node empty rather than blend zeros.
    const int count = colour.alpha() == 0 ? 0 : points.size();
    geometry->allocate(count);
    QSGGeometry::Point2D* v = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < count; ++i)
        v[i].set(float(points[i].x()), float(points[i].y()));
    node->markDirty(QSGNode::DirtyGeometry);
    auto* material = static_cast<QSGFlatColorMaterial*>(node->material());
    if (material->color() != colour) {
        material->setColor(colour);
        node->markDirty(QSGNode::DirtyMaterial);
    }
}

} // namespace

Triangle::Triangle(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

Triangle::~Triangle() = default;

void Triangle::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void Triangle::setStrokeColor(const QColor& color)
{
    if (m_strokeColor == color)
        return;
    m_strokeColor = color;
    emit strokeColorChanged();
    update();
}

QVector<QPointF> Triangle::fillVertices(qreal width, qreal height)
{
    if (!(width > 0) || !(height > 0))
        return {};
    return {QPointF(0, 0), QPointF(width, 0), QPointF(width / 2, height)};
}

QVector<QPointF> Triangle::strokeVertices(qreal width, qreal height, qreal band)
{
    const QVector<QPointF> outer = fillVertices(width, height);
    if (outer.isEmpty() || !(band > 0))
        return {};
    // Side lengths opposite each corner give the incentre as their weighted mean.
    const qreal slant = qSqrt(width * width / 4 + height * height);
    const qreal a = slant; // opposite (0, 0)
    const qreal b = slant; // opposite (width, 0)
    const qreal c = width; // opposite the apex
    const qreal perimeter = a + b + c;
    const QPointF incentre = (outer[0] * a + outer[1] * b + outer[2] * c) / perimeter;
    const qreal inradius = width * height / perimeter; // area / half the perimeter
    const qreal scale = inradius > band ? (inradius - band) / inradius : 0;
    QVector<QPointF> strip;
    strip.reserve(8);
    for (int i = 0; i < 4; ++i) {
        const QPointF corner = outer[i % 3];
        strip.append(corner);
        strip.append(incentre + (corner - incentre) * scale);
    }
    return strip;
}

void Triangle::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* Triangle::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* root = oldNode;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(makeNode(QSGGeometry::DrawTriangles));
        root->appendChildNode(makeNode(QSGGeometry::DrawTriangleStrip));
    }
    auto* fillNode = static_cast<QSGGeometryNode*>(root->firstChild());
    auto* bandNode = static_cast<QSGGeometryNode*>(root->lastChild());
    fill(fillNode, fillVertices(width(), height()), m_color);
    fill(bandNode, strokeVertices(width(), height()), m_strokeColor);
    return root;
}
