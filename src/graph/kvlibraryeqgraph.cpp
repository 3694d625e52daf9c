#include "graph/kvlibraryeqgraph.h"

#include "graph/kvgeometrynodes.h"

#include <QSGGeometryNode>

KvLibraryEqGraph::KvLibraryEqGraph(QQuickItem* parent)
    : KvEqPositionItem(KvEqTables::main(), {1.30103f, kPoints, 3.0f},
                       {"KvLibraryEqGraph", "sEqTableLow Index invalid 0", "sEqTableLow Index invalid 1"}, parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

KvLibraryEqGraph::~KvLibraryEqGraph() = default;

QSGNode* KvLibraryEqGraph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* root = oldNode;
    if (!root) {
        root = new QSGNode;
        appendCurveChildren(root, kPoints);
    }
    if (!isVisible())
        return root;
    drawCurves(root, kPoints, 1.0f, nullptr);
    publishPositions();
    KvGeometryNodes::markGeometryDirty(root);
    return root;
}
