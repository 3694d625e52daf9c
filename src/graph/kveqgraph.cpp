#include "graph/kveqgraph.h"

#include "graph/kvgeometrynodes.h"

#include <QSGGeometryNode>

namespace N = KvGeometryNodes;

namespace {

constexpr float kFactor = 0.95f;

// The children after the curves (from the rings on).
constexpr struct
{
    int count;
    QSGGeometry::DrawingMode mode;
    float lineWidth;
} kChildren[KvEqGraph::ChildCount - KvEqGraph::CurveChildCount] = {
    {98, QSGGeometry::DrawTriangleStrip, 1}, // rings
    {98, QSGGeometry::DrawTriangleStrip, 1},
    {98, QSGGeometry::DrawTriangleStrip, 1},
    {98, QSGGeometry::DrawTriangleStrip, 1},
    {8, QSGGeometry::DrawTriangleStrip, 1},  // HPF handle
    {4, QSGGeometry::DrawTriangleStrip, 1},  // Q bar
    {50, QSGGeometry::DrawTriangleStrip, 1}, // Q dot
    {8, QSGGeometry::DrawTriangleStrip, 1},  // LPF handle
    {500, QSGGeometry::DrawLineStrip, 1},    // graphic EQ alone
    {252, QSGGeometry::DrawTriangleStrip, 1}, // graphic-EQ fill
};

constexpr int kGeqHz[KvEqBandItem::kGeqBands] = {20,   25,   31,   39,   50,   63,    79,    99,    125,   157,  198,
                                                 250,  315,  397,  500,  630,  794,   1000,  1260,  1590,  2000, 2520,
                                                 3170, 4000, 5040, 6350, 8000, 10100, 12700, 16000, 20000};

void outline(QSGGeometryNode* node, const int (&points)[8][2])
{
    QSGGeometry::Point2D* v = N::vertices(node);
    for (int i = 0; i < 8; ++i)
        v[i].set(float(points[i][0]), float(points[i][1]));
}

// Outline of a right triangle with its right angle at the top left; the inner
// corner sets how thick the outline is.
void hpfHandle(QSGGeometryNode* node, int x, int y, bool selected)
{
    const int a = selected ? x - 7 : x - 8;
    const int b = selected ? x + 5 : x + 8;
    const int c = selected ? y - 6 : y - 7;
    const int d = selected ? y + 6 : y + 9;
    outline(node, {{x - 9, y - 8}, {a, c}, {x + 10, y - 8}, {b, c}, {x - 9, y + 11}, {a, d}, {x - 9, y - 8}, {a, c}});
}

// Outline of a right triangle with its right angle at the top right.
void lpfHandle(QSGGeometryNode* node, int x, int y)
{
    outline(node, {{x - 9, y - 8}, {x - 7, y - 7}, {x + 10, y - 8}, {x + 9, y - 7}, {x + 10, y + 11}, {x + 9, y + 9},
                   {x - 9, y - 8}, {x - 8, y - 7}});
}

} // namespace

KvEqGraph::KvEqGraph(QQuickItem* parent)
    : KvEqPositionItem(KvEqTables::main(), {1.30103f, kPoints, 3.0f},
                       {"KvEqGraph", "sEqTableLow Index invalid 0", "Index invalid 1"}, parent)
{
}

KvEqGraph::~KvEqGraph() = default;

const KvEqBandItem::GeqPositions& KvEqGraph::geqPositions()
{
    static const GeqPositions positions = positionsOf(kGeqHz, {1.30103f, kPoints, 3.0f});
    return positions;
}

bool KvEqGraph::hasHpfHandle(int channel)
{
    const bool stereoInput = channel == 256 || channel == 257;
    const bool fxReturn = channel >= 512 && channel <= 515;
    const bool mix = channel >= 768 && channel <= 789;
    return !(stereoInput || fxReturn || mix || channel == 1024);
}

QSGNode* KvEqGraph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* root = oldNode;
    if (!root) {
        root = new QSGNode;
        appendCurveChildren(root, kPoints);
        for (int child = CurveChildCount; child < ChildCount; ++child)
            root->appendChildNode(N::make(kChildren[child - CurveChildCount].count, kChildren[child - CurveChildCount].mode,
                                          kChildren[child - CurveChildCount].lineWidth));
    }

    // The graphic EQ: drawn alone while the EQ is off, part of the combined curve while it is on.
    const bool geqShown = m_geqEnable && hasGeq(m_currentCh);
    const bool geqAlone = geqShown && !m_activated;
    float geq[kPoints] = {};
    if (geqShown) {
        const GeqPositions& geqX = geqPositions();
        for (int x = 0; x < kPoints; ++x)
            geq[x] = kFactor * geqSum(x, geqX, m_geq);
    }
    drawCurves(root, kPoints, kFactor, geqShown && m_activated ? geq : nullptr);

    const QColor blue(0x22, 0xA1, 0xFF);
    N::setColor(N::child(root, GeqCurve), blue);
    N::setColor(N::child(root, GeqFill), N::withAlpha(blue, 102));
    QSGGeometryNode* geqCurve = N::child(root, GeqCurve);
    QSGGeometryNode* geqFill = N::child(root, GeqFill);
    if (geqAlone) {
        const float h = float(height());
        const float middle = h / 2;
        QSGGeometry::Point2D* curve = N::vertices(geqCurve);
        QSGGeometry::Point2D* fill = N::vertices(geqFill);
        float y = middle;
        for (int x = 0; x < kPoints; ++x) {
            y = h * (38 - geq[x]) / 76;
            curve[x].set(float(x), y);
            if (x % 4 == 0) {
                fill[x / 2].set(float(x), y);
                fill[x / 2 + 1].set(float(x), middle);
            }
        }
        fill[kPoints / 2].set(float(kPoints - 1), y);
        fill[kPoints / 2 + 1].set(float(kPoints - 1), middle);
    } else {
        N::collapse(geqCurve);
        N::collapse(geqFill);
    }

    N::setColor(N::child(root, HpfHandle), m_hpfpColor);
    N::setColor(N::child(root, QBar), m_qBarColor);
    N::setColor(N::child(root, QDot), m_qCircleColor);
    N::setColor(N::child(root, LpfHandle), m_lpfpColor);
    for (int band = Low; band < kBands; ++band)
        N::setColor(N::child(root, LowRing + band), m_handleColor[band]);

    publishPositions();
    drawHandles(root);
    N::markGeometryDirty(root);
    return root;
}

void KvEqGraph::drawHandles(QSGNode* root)
{
    const qreal h = height();
    auto handleY = [h](double gain) { return int(h / 2 - (h - 30) * gain / 36); };
    const int centreY = int(h / 2);
    for (int band = Low; band < High; ++band)
        N::ring(N::child(root, LowRing + band), float(m_x[band]), float(handleY(m_gain[band])), 8, 6, 48);
    QSGGeometryNode* highRing = N::child(root, HighRing);
    QSGGeometryNode* lpf = N::child(root, LpfHandle);
    if (m_highType == 2) {
        lpfHandle(lpf, m_x[High], centreY);
        N::collapse(highRing);
    } else {
        N::collapse(lpf);
        N::ring(highRing, float(m_x[High]), float(handleY(m_gain[High])), 8, 6, 48);
    }
    QSGGeometryNode* hpf = N::child(root, HpfHandle);
    if (hasHpfHandle(m_currentCh))
        hpfHandle(hpf, m_x[Hpf], centreY, m_selectedIcon == 0);
    else
        N::collapse(hpf);

    QSGGeometryNode* bar = N::child(root, QBar);
    QSGGeometryNode* dot = N::child(root, QDot);
    const int band = m_selectedIcon - 1;
    const bool bell = (band != Low || m_lowType == 0) && (band != High || m_highType == 0);
    if (m_enableQBar && band >= Low && band < kBands && bell) {
        N::qBar(bar, dot, m_x[band], handleY(m_gain[band]) - 1, m_q[band], width(), 8, 4, 16);
    } else {
        N::collapse(bar);
        N::collapse(dot);
    }
}
