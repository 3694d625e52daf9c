#include "graph/kvdeessergraph.h"

#include "graph/kveqtables.h"
#include "graph/kvgeometrynodes.h"

#include <QSGGeometryNode>
#include <QtMath>

namespace N = KvGeometryNodes;

namespace {
int positionOf(int hz)
{
    return KvEqTables::position(hz, 1.30103f, KvDeEsserGraph::kPoints, 3.0f);
}
} // namespace

KvDeEsserGraph::KvDeEsserGraph(QQuickItem* parent)
    : QQuickItem(parent)
    , m_x(positionOf(0))
{
    setFlag(ItemHasContents, true);
}

KvDeEsserGraph::~KvDeEsserGraph() = default;

void KvDeEsserGraph::setLowFreq(int v)
{
    if (m_freq == v)
        return;
    m_freq = v;
    m_x = positionOf(v);
    emit lowFreqChanged();
    update();
}

float KvDeEsserGraph::calcLowBandGraph(int p) const
{
    const KvEqTables::Caller caller{"KvDeEsserGraph", "calcLowBandGraph(int)"};
    const float value = KvEqTables::bell(KvEqTables::main(), m_q, 2 * (p - m_x) + 750, caller);
    return float(value * m_gain) * (39.0f / 2400.0f);
}

QSGNode* KvDeEsserGraph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* root = oldNode;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(N::make(0, QSGGeometry::DrawTriangleStrip));
        root->appendChildNode(N::make(0, QSGGeometry::DrawTriangleStrip));
        root->appendChildNode(N::make(42, QSGGeometry::DrawTriangleStrip));
        root->appendChildNode(N::make(4, QSGGeometry::DrawTriangleStrip));
        // The dot's centre-first triples read as a strip too; Qt's RHI renderers draw no fans.
        root->appendChildNode(N::make(20, QSGGeometry::DrawTriangleStrip));
    }
    N::setColor(N::child(root, Fill), m_fillColor);
    N::setColor(N::child(root, Ribbon), m_strokeColor);
    N::setColor(N::child(root, CentreRing), m_centerColor);
    N::setColor(N::child(root, QBar), m_qBarColor);
    N::setColor(N::child(root, QDot), m_qCircleColor);

    const qreal w = width();
    // A fractional width counts as a whole column: at 42.5 the columns reach 42.
    const int columns = w > 0 ? int(qCeil(w)) : 0;
    QSGGeometryNode* fillNode = N::child(root, Fill);
    QSGGeometryNode* ribbonNode = N::child(root, Ribbon);
    N::resize(fillNode, 2 * columns + 2);
    N::resize(ribbonNode, 2 * columns);

    if (w < 1) {
        N::collapse(fillNode);
        N::collapse(ribbonNode);
    } else {
        const float h = float(height());
        const float middle = h / 2;
        const double r = kPoints / w;
        auto Y = [this, h](int p) { return h * (38 - calcLowBandGraph(p)) / 76; };
        QSGGeometry::Point2D* fill = N::vertices(fillNode);
        QSGGeometry::Point2D* ribbon = N::vertices(ribbonNode);
        float acc = 0;
        int e = 0;
        float g = Y(0); // the last column emitted
        float f = g;    // the one before
        for (int p = 0; p < kPoints && e < columns; ++p) {
            acc = qMax(acc, Y(p)); // the lowest point on screen
            if (p < e * r)
                continue;
            if (g > acc && f < g)
                acc = g; // hold a bottom for one more column
            const float x = float(e);
            fill[2 * e].set(x, acc);
            fill[2 * e + 1].set(x, middle);
            ribbon[2 * e].set(x, acc);
            ribbon[2 * e + 1].set(x, acc - qMax(2.0f, qAbs(acc - g)));
            if (e > 0) {
                // On a rise, pull the previous column's top towards this one so the ribbon has no gap.
                QSGGeometry::Point2D& previousTop = ribbon[2 * e - 1];
                if (g - 5 > acc && acc > previousTop.y)
                    previousTop.set(float(e - 2), acc - 2);
                else if (g > acc && acc > previousTop.y)
                    previousTop.set(float(e - 1), acc - 2);
            }
            ++e;
            f = g;
            g = acc;
            acc = 0;
        }
        fill[2 * e].set(float(e - 1), acc);
        fill[2 * e + 1].set(float(e - 1), middle);
        // Columns the reduction did not reach repeat the last ones (no stray vertex at the origin).
        for (int k = 2 * e; k < 2 * columns; ++k)
            ribbon[k] = ribbon[k - 2];
        for (int k = 2 * e + 2; k < 2 * columns + 2; ++k)
            fill[k] = fill[k - 2];
    }

    if (m_published != m_x) {
        m_published = m_x;
        emit lowXPositionChanged();
    }
    drawMarkers(root);
    N::markGeometryDirty(root);
    return root;
}

void KvDeEsserGraph::drawMarkers(QSGNode* root)
{
    const qreal h = height();
    const int y = int(h / 2 - (h - 40) * m_gain / 28);
    QSGGeometryNode* ring = N::child(root, CentreRing);
    if (m_centerVisible)
        N::ring(ring, float(m_x), float(y), 7, 5, 20);
    else
        N::collapse(ring);
    QSGGeometryNode* bar = N::child(root, QBar);
    QSGGeometryNode* dot = N::child(root, QDot);
    if (m_qBarVisible) {
        N::qBar(bar, dot, m_x, y - 1, m_q, width(), 7, 3, 6);
    } else {
        N::collapse(bar);
        N::collapse(dot);
    }
}
