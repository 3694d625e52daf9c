#include "kvgraphnodeitem.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

KvGraphNodeItem::KvGraphNodeItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

KvGraphNodeItem::~KvGraphNodeItem() = default;

QSGGeometryNode* KvGraphNodeItem::makeNode(int count, QSGGeometry::DrawingMode mode)
{
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), count);
    geometry->setDrawingMode(mode);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

QSGGeometryNode* KvGraphNodeItem::nodeAt(QSGNode* root, int index)
{
    return static_cast<QSGGeometryNode*>(index < 0 ? root : root->childAtIndex(index));
}

void KvGraphNodeItem::setNodeColour(QSGGeometryNode* node, const QColor& colour)
{
    auto* material = static_cast<QSGFlatColorMaterial*>(node->material());
    if (material->color() == colour)
        return;
    material->setColor(colour);
    markNode(node, QSGNode::DirtyMaterial);
}

QSGGeometry::Point2D* KvGraphNodeItem::rewrite(QSGGeometryNode* node)
{
    markNode(node, QSGNode::DirtyGeometry);
    return node->geometry()->vertexDataAsPoint2D();
}

void KvGraphNodeItem::collapse(QSGGeometryNode* node)
{
    QSGGeometry::Point2D* v = rewrite(node);
    for (int i = 0, n = node->geometry()->vertexCount(); i < n; ++i)
        v[i].set(0, 0);
}

bool KvGraphNodeItem::collapsedBeforeLayout(QSGGeometryNode* root)
{
    if (drawable())
        return false;
    collapse(root);
    for (QSGNode* child = root->firstChild(); child; child = child->nextSibling())
        collapse(static_cast<QSGGeometryNode*>(child));
    return true;
}

void KvGraphNodeItem::markNode(QSGNode* node, QSGNode::DirtyState state)
{
    node->markDirty(state);
}

void KvGraphNodeItem::requestRedraw()
{
    update();
}

void KvGraphNodeItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}
