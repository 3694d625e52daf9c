#include "kvgategraph.h"

#include <QSGGeometryNode>

#include <algorithm>

KvGateGraph::KvGateGraph(QQuickItem* parent)
    : KvDynamicsGraph(parent)
{
}

KvGateGraph::~KvGateGraph() = default;

float KvGateGraph::drop(float thresholdX, int range, double h)
{
    return std::min(thresholdX, float(range * h / 80));
}

QSGNode* KvGateGraph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGGeometryNode* fill = prepareTree(oldNode, 5, QSGGeometry::DrawTriangleStrip, {8}, 0);
    QSGGeometryNode* line = nodeAt(fill, 0);
    if (collapsedBeforeLayout(fill))
        return fill;

    const float w = float(width());
    const float h = float(height());
    const float xT = DynamicsSquare::thresholdX(m_thresh, w);
    const float yT = DynamicsSquare::thresholdY(m_thresh, h);
    const float r = drop(xT, m_range, h);
    const float yR = yT + r;

    setDthy(yT);
    setDthgy(yR);

    QSGGeometry::Point2D* v = rewrite(fill);
    v[0].set(r, h);
    v[1].set(w, h);
    v[2].set(xT, yR);
    v[3].set(w, 0);
    v[4].set(xT, yT);

    // Two pixels below the curve: widening to 1.5 line widths at the ends.
    const float lw = float(lineWidth());
    v = rewrite(line);
    v[0].set(r - 1.5f * lw, h + 2);
    v[1].set(r, h + 2);
    v[2].set(xT - lw, yR - 0.55f * lw + 2);
    v[3].set(xT, yR + 2);
    v[4].set(xT - lw, yT - 0.55f * lw + 2);
    v[5].set(xT, yT + 2);
    v[6].set(w, 2 - 1.5f * lw);
    v[7].set(w, 2);

    emit dthyChanged();
    emit dthgyChanged();
    return fill;
}
