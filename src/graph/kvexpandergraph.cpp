#include "kvexpandergraph.h"

#include <QSGGeometryNode>

#include <cmath>

namespace {
enum Node { Root = -1, KneeFill, UpperLine, LowerLine, KneeLine };
}

KvExpanderGraph::KvExpanderGraph(QQuickItem* parent)
    : KvDynamicsGraph(parent)
{
}

KvExpanderGraph::~KvExpanderGraph() = default;

void KvExpanderGraph::setDthx(qreal v)
{
    setInput(m_dthx, qreal(std::trunc(v)), &KvExpanderGraph::dthxChanged);
}

void KvExpanderGraph::setDthy(qreal v)
{
    setInput(m_dthy, qreal(std::trunc(v)), &KvExpanderGraph::dthyChanged);
}

void KvExpanderGraph::setRx(qreal v)
{
    setInput(m_rx, qreal(std::trunc(v)), &KvExpanderGraph::rxChanged);
}

float KvExpanderGraph::foot(float thresholdX, int ratio)
{
    // The default ratio is 0 and would divide by zero; below 1 an expander
    // makes no sense, so it draws as 1 : 1.
    const int r = ratio < 1 ? 1 : ratio;
    return thresholdX - (1.0f / float(r)) * thresholdX;
}

QSGNode* KvExpanderGraph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const int samples = DynamicsSquare::kKneeSamples * 2;
    QSGGeometryNode* root = prepareTree(oldNode, 7, QSGGeometry::DrawTriangleStrip, {samples, 4, 4, samples}, 1);
    if (collapsedBeforeLayout(root))
        return root;

    const double w = width();
    const double h = height();
    const float l = DynamicsSquare::thresholdX(m_thresh, w);
    const float f = DynamicsSquare::thresholdY(m_thresh, h);
    const float rx = foot(l, m_ratio);
    const double b = DynamicsSquare::kneeHalfWidth(m_knee, w);
    // A threshold on the bottom edge leaves no expanded segment to slope along.
    const double drop = h - f;
    const float xl = float(l - (drop == 0 ? 0 : (l - rx) * b / drop));
    const float yl = float(f + b - 1);
    float xu = float(l + b);
    float yu = float(f - b);
    if (m_knee >= 2 && m_thresh == 0) {
        xu = l;
        yu = f;
    }

    QPointF knee[DynamicsSquare::kKneeSamples];
    DynamicsSquare::sampleKnee(QPointF(xu, yu), QPointF(l, f), QPointF(xl, yl), knee);

    setDthx(l);
    setDthy(f);
    setRx(rx);

    const float lw = float(lineWidth());
    const float fw = float(w);
    const float fh = float(h);

    QSGGeometry::Point2D* v = rewrite(nodeAt(root, Root));
    v[0].set(fw, 0);
    v[1].set(xu, yu);
    v[2].set(fw, yu);
    v[3].set(fw, yl);
    v[4].set(xl, yl);
    v[5].set(fw, fh);
    v[6].set(rx, fh);

    v = rewrite(nodeAt(root, KneeFill));
    QSGGeometry::Point2D* line = rewrite(nodeAt(root, KneeLine));
    for (int k = 0; k < DynamicsSquare::kKneeSamples; ++k) {
        const float x = float(knee[k].x());
        const float y = float(knee[k].y());
        v[2 * k].set(fw, y);
        v[2 * k + 1].set(x, y);
        line[2 * k].set(x, y);
        line[2 * k + 1].set(x - lw, y);
    }

    v = rewrite(nodeAt(root, UpperLine));
    v[0].set(fw - lw, 0);
    v[1].set(fw, 0);
    v[2].set(xu - lw, yu);
    v[3].set(xu, yu);

    v = rewrite(nodeAt(root, LowerLine));
    v[0].set(xl - lw, yl);
    v[1].set(xl, yl);
    v[2].set(rx - lw, fh);
    v[3].set(rx, fh);
    return root;
}
