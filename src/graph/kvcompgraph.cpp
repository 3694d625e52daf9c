#include "kvcompgraph.h"

#include <QSGGeometryNode>

#include <cmath>

namespace {
enum Node { Root = -1, KneeFill, LowerLine, UpperLine, KneeLine };
}

KvCompGraph::KvCompGraph(QQuickItem* parent)
    : KvDynamicsGraph(parent)
{
}

KvCompGraph::~KvCompGraph() = default;

void KvCompGraph::setDgainy(int v)
{
    if (m_dgainy == v)
        return;
    m_dgainy = v;
    emit dgainyChanged();
}

void KvCompGraph::setDthy(qreal v)
{
    v = std::trunc(v);
    if (m_dthy == v)
        return;
    m_dthy = v;
    emit dthyChanged();
}

void KvCompGraph::setRy(qreal v)
{
    v = std::trunc(v);
    if (m_ry == v)
        return;
    m_ry = v;
    emit ryChanged();
}

QSGNode* KvCompGraph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const int samples = DynamicsSquare::kKneeSamples * 2;
    QSGGeometryNode* root = prepareTree(oldNode, 8, QSGGeometry::DrawTriangleStrip, {samples, 4, 4, samples}, 1);
    if (collapsedBeforeLayout(root))
        return root;

    const double w = width();
    const double h = height();
    const float l = DynamicsSquare::thresholdX(m_thresh, w);
    const float f = DynamicsSquare::thresholdY(m_thresh, h);
    const float g = float(m_ratio * f / 20);
    const double b = DynamicsSquare::kneeHalfWidth(m_knee, w);
    // Height of the compressed segment `half` pixels right of the threshold;
    // a threshold of 0 leaves no segment, so no slope.
    auto heightAfter = [&](double half) {
        const double run = w - l;
        const double slope = run == 0 ? 0 : (f - g) / run;
        return float(f - slope * half);
    };
    const float e = heightAfter(b);
    const float s = m_ratio == 0 ? e - 1 : e;
    const float m = DynamicsSquare::makeUpOffset(m_automake, m_ratio, m_gain, m_thresh, h);
    const double bs = (m_knee > 0 && m_thresh == 0) ? 0 : b;
    const float es = heightAfter(bs);

    setDgainy(int(m));
    setDthy(f);
    setRy(g - m);

    QPointF knee[DynamicsSquare::kKneeSamples];
    DynamicsSquare::sampleKnee(QPointF(l - b, f + b), QPointF(l, f - 1), QPointF(l + b + 1, s), knee);

    const float lw = float(lineWidth());
    const float fw = float(w);
    const float fh = float(h);
    const float left = float(l - bs);
    const float right = float(l + bs);
    const float lowY = float(f + bs) - m;
    const float highY = es - m;

    QSGGeometry::Point2D* v = rewrite(nodeAt(root, Root));
    v[0].set(1, fh - m);
    v[1].set(1, fh - 1);
    v[2].set(left, lowY);
    v[3].set(left, fh - 1);
    v[4].set(right, fh - 1);
    v[5].set(right, highY);
    v[6].set(fw - 1, fh - 1);
    v[7].set(fw - 1, g - m);

    v = rewrite(nodeAt(root, KneeFill));
    QSGGeometry::Point2D* line = rewrite(nodeAt(root, KneeLine));
    for (int k = 0; k < DynamicsSquare::kKneeSamples; ++k) {
        const float x = float(knee[k].x());
        const float y = float(knee[k].y()) - m;
        v[2 * k].set(x, fh - 1);
        v[2 * k + 1].set(x, y);
        line[2 * k].set(x, y + lw);
        line[2 * k + 1].set(x, y);
    }

    v = rewrite(nodeAt(root, LowerLine));
    v[0].set(0, fh - m);
    v[1].set(0, fh - m + lw);
    v[2].set(left, lowY);
    v[3].set(left, lowY + lw);

    v = rewrite(nodeAt(root, UpperLine));
    v[0].set(right, highY);
    v[1].set(right, highY + lw);
    v[2].set(fw - 1, g - m);
    v[3].set(fw - 1, g - m + lw);
    return root;
}
