#include "triangle.h"

#include <QSGGeometryNode>

#include <cmath>

namespace {
bool tooSmall(qreal w, qreal h)
{
    return !(w >= 1) || !(h >= 1);
}

void write(QSGGeometry::Point2D* v, const QVector<QPointF>& points)
{
    for (int i = 0; i < points.size(); ++i)
        v[i].set(float(points[i].x()), float(points[i].y()));
}
} // namespace

Triangle::Triangle(QQuickItem* parent)
    : KvGraphNodeItem(parent)
{
}

Triangle::~Triangle() = default;

QVector<QPointF> Triangle::fillVertices(qreal width, qreal height)
{
    if (tooSmall(width, height))
        return QVector<QPointF>(3);
    return {QPointF(0, 0), QPointF(width, 0), QPointF(width / 2, height)};
}

QVector<QPointF> Triangle::strokeVertices(qreal width, qreal height)
{
    if (tooSmall(width, height))
        return QVector<QPointF>(8);
    const qreal b = float(std::sqrt(2 * height / width));
    return {QPointF(0, 0),          QPointF(b, 1),
            QPointF(width, 0),      QPointF(width - b, 1),
            QPointF(width / 2, height), QPointF(width / 2, height - b),
            QPointF(0, 0),          QPointF(b, 1)};
}

QSGNode* Triangle::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* root = oldNode;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(makeNode(3));
        root->appendChildNode(makeNode(8));
    }
    QSGGeometryNode* fill = nodeAt(root, 0);
    QSGGeometryNode* outline = nodeAt(root, 1);
    setNodeColour(fill, m_color);
    setNodeColour(outline, m_strokeColor);
    write(rewrite(fill), fillVertices(width(), height()));
    write(rewrite(outline), strokeVertices(width(), height()));
    return root;
}
