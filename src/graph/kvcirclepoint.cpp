#include "kvcirclepoint.h"

#include <QSGGeometryNode>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
enum Node {
    XLine = -1,
    XDiamond,
    XKnob,
    XRing,
    XDot,
    YLine,
    YDiamond,
    YKnob,
    YRing,
    YDot,
    MakeUpOutline,
    MakeUp,
};
constexpr int kDiscVertices = 50;
constexpr int kSectors = 16;

void setLine(QSGGeometry::Point2D* v, float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3)
{
    v[0].set(x0, y0);
    v[1].set(x1, y1);
    v[2].set(x2, y2);
    v[3].set(x3, y3);
}

// A diamond of half-diagonal `r` around (cx, cy) as a six-vertex strip from
// its centre.
void setDiamond(QSGGeometry::Point2D* v, float cx, float cy, const float (*offsets)[2], float r)
{
    for (int i = 0; i < 6; ++i)
        v[i].set(cx + offsets[i][0] * r, cy + offsets[i][1] * r);
}

constexpr float kTopDiamond[6][2] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr float kSideDiamond[6][2] = {{0, 0}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}};

void setDisc(QSGGeometry::Point2D* v, const QPointF& centre, double r)
{
    const float cx = float(centre.x());
    const float cy = float(centre.y());
    // A knob whose centre lies above the top edge is hidden.
    if (centre.y() < 0) {
        for (int i = 0; i < kDiscVertices; ++i)
            v[i].set(cx, cy);
        return;
    }
    auto rim = [&](double a) {
        return QSGGeometry::Point2D{float(centre.x() + r * std::cos(a)), float(centre.y() + r * std::sin(a))};
    };
    const double step = M_PI / 8;
    int i = 0;
    v[i++].set(cx, cy);
    for (int k = 0; k < kSectors; ++k) {
        const double from = k == 0 ? step : -(k - 1) * step;
        const double to = k == 0 ? 0 : -k * step;
        v[i++] = rim(from);
        v[i++] = rim(to);
        v[i++].set(cx, cy);
    }
    v[i].set(cx, cy);
}
} // namespace

KvCirclePoint::KvCirclePoint(QQuickItem* parent)
    : KvGraphNodeItem(parent)
{
}

KvCirclePoint::~KvCirclePoint() = default;

QSGNode* KvCirclePoint::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* root = static_cast<QSGGeometryNode*>(oldNode);
    if (!root) {
        QSGGeometryNode* top = makeNode(4);
        for (int count : {6, kDiscVertices, kDiscVertices, kDiscVertices, 4, 6, kDiscVertices, kDiscVertices,
                          kDiscVertices, 6, 6})
            top->appendChildNode(makeNode(count));
        root = top;
    }
    const QColor white(255, 255, 255);
    const QColor colours[] = {m_xColor, m_innerXColor, m_xColor, white, m_innerXColor, m_yColor,
                              m_innerYColor, m_yColor, white, m_innerYColor, QColor(0, 0, 0), QColor(255, 0, 0)};
    for (int i = XLine; i <= MakeUp; ++i)
        setNodeColour(nodeAt(root, i), colours[i + 1]);

    if (collapsedBeforeLayout(root))
        return root;

    const float w = float(width());
    const float h = float(height());
    const Marks m = marks(w, h);

    const float x = m.xLine;
    setLine(rewrite(nodeAt(root, XLine)), x - 0.75f, 0, x + 0.75f, 0, x - 0.75f, h, x + 0.75f, h);
    setDiamond(rewrite(nodeAt(root, XDiamond)), x, 0, kTopDiamond, 7);
    setDisc(rewrite(nodeAt(root, XKnob)), m.xKnob, 17);
    setDisc(rewrite(nodeAt(root, XRing)), m.xKnob, 5);
    setDisc(rewrite(nodeAt(root, XDot)), m.xKnob, 4);

    if (m.yLineShown) {
        const float y = std::max(m.yLine, 0.0f);
        setLine(rewrite(nodeAt(root, YLine)), 0, y - 0.75f, 0, y + 0.75f, w, y - 0.75f, w, y + 0.75f);
        setDiamond(rewrite(nodeAt(root, YDiamond)), w, y, kSideDiamond, 7);
    } else {
        collapse(nodeAt(root, YLine));
        collapse(nodeAt(root, YDiamond));
    }
    setDisc(rewrite(nodeAt(root, YKnob)), m.yKnob, 17);
    setDisc(rewrite(nodeAt(root, YRing)), m.yKnob, 5);
    setDisc(rewrite(nodeAt(root, YDot)), m.yKnob, 4);

    if (m.makeUpShown) {
        const float y = std::max(m.makeUpY, 0.0f);
        setDiamond(rewrite(nodeAt(root, MakeUpOutline)), 0, y, kSideDiamond, 7);
        setDiamond(rewrite(nodeAt(root, MakeUp)), 0, y, kSideDiamond, 5);
    } else {
        collapse(nodeAt(root, MakeUpOutline));
        collapse(nodeAt(root, MakeUp));
    }
    return root;
}
