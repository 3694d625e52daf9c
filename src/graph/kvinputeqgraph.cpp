#include "graph/kvinputeqgraph.h"

#include "graph/kvgeometrynodes.h"

#include <QSGGeometryNode>
#include <QtMath>

namespace N = KvGeometryNodes;

KvInputEqGraph::KvInputEqGraph(QQuickItem* parent)
    : KvEqBandItem(KvEqTables::compact(), {1.30103f, kPoints, 3.0f},
                   {"KvInputEqGraph", "sEqTableLow Index invalid 1", "Index invalid 1"}, parent)
{
}

KvInputEqGraph::~KvInputEqGraph() = default;

QSGNode* KvInputEqGraph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* root = oldNode;
    if (!root) {
        root = new QSGNode;
        for (int child = 0; child < ChildCount; ++child)
            root->appendChildNode(N::make(0, QSGGeometry::DrawTriangleStrip));
    }
    const qreal w = width();
    const qreal h = height();
    // Sized from the width as drawn, a fractional width counting as a whole column.
    const int columns = w > 0 ? int(qCeil(w)) : 0;
    for (int child = 0; child < ChildCount; ++child)
        N::resize(N::child(root, child), child == CurveFill || child == HpfFill ? 2 * columns + 2 : 2 * columns);

    const bool hpfAlone = !m_activated && m_lowCutFilter;
    N::setColor(N::child(root, CurveFill),
                m_fill ? (m_activated ? m_fillColor : m_darkGreyColor) : QColor(Qt::transparent));
    N::setColor(N::child(root, CurveRibbon), m_activated ? m_strokeColor : m_greyColor);
    N::setColor(N::child(root, HpfFill), hpfAlone && m_fill ? m_fillColor : QColor(Qt::transparent));
    N::setColor(N::child(root, HpfRibbon), hpfAlone ? m_strokeColor : QColor(Qt::transparent));

    if (w < 1 || h < 1) {
        for (int child = 0; child < ChildCount; ++child)
            N::collapse(N::child(root, child));
        N::markGeometryDirty(root);
        return root;
    }

    QSGGeometry::Point2D* curveFill = N::vertices(N::child(root, CurveFill));
    QSGGeometry::Point2D* ribbon = N::vertices(N::child(root, CurveRibbon));
    QSGGeometry::Point2D* hpfFill = N::vertices(N::child(root, HpfFill));
    QSGGeometry::Point2D* hpfRibbon = N::vertices(N::child(root, HpfRibbon));
    const float fh = float(h);
    const float middle = fh / 2;
    auto y = [fh](float units) { return qBound(0.0f, fh * (38 - units) / 76, fh - 1); };
    const double step = kPoints / w;
    const int extra = int(step * 1.5);

    float yc = middle;
    float yh = middle;
    for (int i = 0; i < columns; ++i) {
        const double start = i * step;
        float kept[kBands] = {};
        for (int j = 0; j <= extra && start + j <= kPoints; ++j) {
            const int p = int(start + j);
            for (int band = Low; band < kBands; ++band) {
                if (!m_on[band])
                    continue;
                const float c = contribution(band, p);
                if (band == High && m_highType == 2)
                    kept[band] = c; // the low-pass filter: the last point read
                else if (m_gain[band] > 0)
                    kept[band] = qMax(kept[band], c);
                else
                    kept[band] = qMin(kept[band], c);
            }
        }
        const float hpf = calcHpfGraph(int(start));
        float s = kept[Low] + kept[LowMid] + kept[HighMid] + kept[High];
        if (m_activated && m_lowCutFilter)
            s += hpf;
        yc = y(s);
        yh = y(hpf);
        const float x = float(i);
        curveFill[2 * i].set(x, yc);
        curveFill[2 * i + 1].set(x, middle);
        ribbon[2 * i].set(x, yc);
        ribbon[2 * i + 1].set(x, yc - 1);
        hpfFill[2 * i].set(x, yh);
        hpfFill[2 * i + 1].set(x, middle);
        hpfRibbon[2 * i].set(x, yh - 1);
        hpfRibbon[2 * i + 1].set(x, yh);
    }
    const float right = float(columns - 1);
    curveFill[2 * columns].set(right, yc);
    curveFill[2 * columns + 1].set(right, middle);
    hpfFill[2 * columns].set(right, yh);
    hpfFill[2 * columns + 1].set(right, middle);
    N::markGeometryDirty(root);
    return root;
}
