#include "graph/kveqcurvegraph.h"

#include "graph/kvgeometrynodes.h"

#include <QSGGeometryNode>

namespace N = KvGeometryNodes;

namespace {

constexpr float kA = 1.24399f;
constexpr float kB = 3.1106448f;

// Not the EQ screen's list: these land on even steps of this item's axis.
constexpr int kGeqHz[KvEqBandItem::kGeqBands] = {20,   25,   32,   39,   50,   63,    79,    99,    126,   157,  198,
                                                 251,  315,  397,  500,  630,  794,   1000,  1265,  1590,  2010, 2540,
                                                 3170, 4000, 5040, 6350, 8000, 10100, 12700, 16000, 20300};

} // namespace

KvEqCurveGraph::KvEqCurveGraph(QQuickItem* parent)
    : KvEqPositionItem(KvEqTables::main(), {kA, kPoints, kB},
                       {"KvEqCurveGraph", "sEqTableLow Index invalid 1", "sEqTableLow Index invalid 0"}, parent)
{
    setAntialiasing(true);
}

KvEqCurveGraph::~KvEqCurveGraph() = default;

const KvEqBandItem::GeqPositions& KvEqCurveGraph::geqPositions()
{
    static const GeqPositions positions = positionsOf(kGeqHz, {kA, kPoints, kB});
    return positions;
}

QSGNode* KvEqCurveGraph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* root = oldNode;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(N::make(2 * kPoints + 2, QSGGeometry::DrawTriangleStrip));
        root->appendChildNode(N::make(kPoints + 1, QSGGeometry::DrawLineStrip, 1));
    }
    N::setColor(N::child(root, Fill), QColor(0x14, 0x56, 0x81, 102));
    N::setColor(N::child(root, Curve), QColor(0x22, 0xA1, 0xFF));

    const bool anything = m_activated || m_geqEnable;
    const bool stroke = m_strokeEnable && anything;
    const bool fill = m_fillEnable && anything;
    const bool geq = m_geqEnable && hasGeq(m_currentCh);
    const float w = float(width());
    const float h = float(height());
    const float middle = h / 2;
    QSGGeometry::Point2D* curve = N::vertices(N::child(root, Curve));
    QSGGeometry::Point2D* area = N::vertices(N::child(root, Fill));
    const GeqPositions& geqX = geqPositions();

    float y = middle;
    for (int i = 0; i < kPoints; ++i) {
        float s = 0;
        if (m_activated) {
            for (int band = Low; band < kBands; ++band) {
                if (m_on[band])
                    s += m_multiplier * contribution(band, i);
            }
        }
        if (geq)
            s += m_multiplier * geqSum(i, geqX, m_geq);
        y = h * (38 - s) / 76;
        const float x = w / kPoints * float(i);
        curve[i].set(stroke ? x : 0, stroke ? y : 0);
        area[2 * i].set(fill ? x : 0, fill ? y : 0);
        area[2 * i + 1].set(fill ? x : 0, fill ? middle : 0);
    }
    const float right = w - 1;
    curve[kPoints].set(stroke ? right : 0, stroke ? y : 0);
    area[2 * kPoints].set(fill ? right : 0, fill ? y : 0);
    area[2 * kPoints + 1].set(fill ? right : 0, fill ? middle : 0);

    publishPositions();
    N::markGeometryDirty(root);
    return root;
}
