#include "kvduckergraph.h"

#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>

KvDuckerGraph::KvDuckerGraph(QQuickItem* parent)
    : KvDynamicsGraph(parent)
{
}

KvDuckerGraph::~KvDuckerGraph() = default;

void KvDuckerGraph::setDthy(qreal v)
{
    setInput(m_dthy, qreal(std::trunc(v)), &KvDuckerGraph::dthyChanged);
}

void KvDuckerGraph::setDthx(qreal v)
{
    setInput(m_dthx, qreal(std::trunc(v)), &KvDuckerGraph::dthxChanged);
}

QSGNode* KvDuckerGraph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // Two separate triangles under the curve, then the line strip.
    QSGGeometryNode* fill = prepareTree(oldNode, 6, QSGGeometry::DrawTriangles, {15}, 0);
    QSGGeometryNode* line = nodeAt(fill, 0);
    if (collapsedBeforeLayout(fill))
        return fill;

    const float w = float(width());
    const float h = float(height());
    const int att = DynamicsSquare::duckerAttenuation(m_attenuationStep);
    setAttenuation(att);
    const int thresh = DynamicsSquare::duckerThreshold(m_threshStep);
    const float xT = DynamicsSquare::thresholdX(thresh, w);
    const float yT = DynamicsSquare::thresholdY(thresh, h);
    const float ax = std::min(w / 80 * float(att), w);
    const float ay = std::min(h / 80 * float(att), h);
    setDthy(yT);
    setDthx(xT);

    QSGGeometry::Point2D* v = rewrite(fill);
    v[0].set(0, h);
    v[1].set(xT, yT);
    v[2].set(xT, h);
    v[3].set(ax, h);
    v[4].set(w, ay);
    v[5].set(w, h);

    const float a = float(lineWidth());
    const float b = 1.4f * a;
    const float low = h - (xT - ax); // the lowered line's height at xT
    v = rewrite(line);
    v[0].set(0, h - b);
    v[1].set(0, h);
    v[2].set(xT, yT - b);
    v[3].set(xT, yT);
    v[4].set(xT + a, yT - b - a);
    v[5].set(xT + a, yT - a);
    v[6].set(xT, yT);
    if (att == DynamicsSquare::kInfiniteAttenuation) {
        // The drop runs to the bottom edge and the lowered segment vanishes.
        v[7].set(xT + a, h);
        v[8].set(xT, h);
        v[9].set(xT + a, h);
        v[10].set(xT, h);
        for (int i = 11; i < 15; ++i)
            v[i].set(xT + a, h);
    } else {
        v[7].set(xT + a, low - b - a);
        v[8].set(xT, low - b);
        v[9].set(xT + a, low - a);
        v[10].set(xT, low);
        v[11].set(xT + a, low - b - a);
        v[12].set(xT + a, low - a);
        v[13].set(w, ay - b);
        v[14].set(w, ay);
    }

    emit dthyChanged();
    emit dthxChanged();
    emit attenuationChanged();
    return fill;
}
