#include "graph/kvgeometrynodes.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QtMath>

namespace KvGeometryNodes {

QSGGeometryNode* make(int vertexCount, QSGGeometry::DrawingMode mode, float lineWidth)
{
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), vertexCount);
    geometry->setDrawingMode(mode);
    geometry->setLineWidth(lineWidth);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    collapse(node);
    return node;
}

QSGGeometryNode* child(QSGNode* root, int index)
{
    return static_cast<QSGGeometryNode*>(root->childAtIndex(index));
}

QSGGeometry::Point2D* vertices(QSGGeometryNode* node)
{
    return node->geometry()->vertexDataAsPoint2D();
}

void resize(QSGGeometryNode* node, int vertexCount)
{
    if (node->geometry()->vertexCount() == vertexCount)
        return;
    node->geometry()->allocate(vertexCount);
    collapse(node);
}

void setColor(QSGGeometryNode* node, const QColor& colour)
{
    auto* material = static_cast<QSGFlatColorMaterial*>(node->material());
    if (material->color() == colour)
        return;
    material->setColor(colour);
    node->markDirty(QSGNode::DirtyMaterial);
}

void collapse(QSGGeometryNode* node)
{
    QSGGeometry::Point2D* v = vertices(node);
    for (int i = 0, n = node->geometry()->vertexCount(); i < n; ++i)
        v[i].set(0, 0);
}

void markGeometryDirty(QSGNode* root)
{
    for (QSGNode* node = root->firstChild(); node; node = node->nextSibling())
        node->markDirty(QSGNode::DirtyGeometry);
}

void ring(QSGGeometryNode* node, float x, float y, float outer, float inner, int steps)
{
    QSGGeometry::Point2D* v = vertices(node);
    for (int k = 0; k <= steps; ++k) {
        const qreal theta = k * 2 * M_PI / steps;
        const float c = float(qCos(theta));
        const float s = float(qSin(theta));
        v[2 * k].set(x + outer * c, y + outer * s);
        v[2 * k + 1].set(x + inner * c, y + inner * s);
    }
}

void disc(QSGGeometryNode* node, float x, float y, float r, int steps)
{
    QSGGeometry::Point2D* v = vertices(node);
    auto at = [&](int k) {
        const qreal theta = k * 2 * M_PI / steps;
        return QPointF(x + r * qCos(theta), y + r * qSin(theta));
    };
    int n = 0;
    v[n++].set(x, y);
    for (int k = 1; k <= steps; ++k) {
        const QPointF a = at(k - 1);
        const QPointF b = at(k);
        v[n++].set(float(a.x()), float(a.y()));
        v[n++].set(float(b.x()), float(b.y()));
        v[n++].set(x, y);
    }
    v[n].set(x, y);
}

void qBar(QSGGeometryNode* bar, QSGGeometryNode* dot, int x, int y, int q, qreal width, int gap, int reach,
          int dotSteps)
{
    const int length = (410 - 6 * q) / 2;
    const int d = x <= width / 2 ? 1 : -1;
    const int cx = x + d * (length + reach);
    QSGGeometry::Point2D* v = vertices(bar);
    v[0].set(float(x + gap * d), float(y));
    v[1].set(float(x + gap * d), float(y + 1));
    v[2].set(float(cx - 3 * d), float(y));
    v[3].set(float(cx - 3 * d), float(y + 1));
    disc(dot, float(cx), float(y + 1), 3.5f, dotSteps);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

} // namespace KvGeometryNodes
