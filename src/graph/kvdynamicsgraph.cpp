#include "kvdynamicsgraph.h"

#include <QSGGeometryNode>
#include <QtGlobal>

#include <iterator>

namespace DynamicsSquare {

float thresholdX(double thresh, double w)
{
    return float((80 - thresh) * w / 80);
}

float thresholdY(double thresh, double h)
{
    return float(thresh * h / 80);
}

double kneeHalfWidth(int knee, double w)
{
    switch (knee) {
    case 1:
        return w / 20;
    case 2:
        return w / 10;
    default:
        return 0;
    }
}

int duckerAttenuation(int step)
{
    static constexpr int kTable[] = {3, 6, 9, 12, 18, 24, kInfiniteAttenuation};
    // A negative step would read before the table: it takes 3 dB like a step above 6.
    if (step < 0 || step >= int(std::size(kTable)))
        return 3;
    return kTable[step];
}

float makeUpOffset(bool automake, int ratio, int gain, int thresh, double h)
{
    if (automake)
        return float((1 - (20 - ratio) / 20.0) * (thresh * 0.5 * (h / 80)));
    return float(gain * h / 80);
}

void sampleKnee(const QPointF& p0, const QPointF& p1, const QPointF& p2, QPointF* out)
{
    for (int k = 0; k < kKneeSamples; ++k) {
        const float u = float(2 * k) / 200.0f;
        const float a = (1 - u) * (1 - u);
        const float b = 2 * u * (1 - u);
        const float c = u * u;
        out[k] = QPointF(a * float(p0.x()) + b * float(p1.x()) + c * float(p2.x()),
                         a * float(p0.y()) + b * float(p1.y()) + c * float(p2.y()));
    }
}

} // namespace DynamicsSquare

KvDynamicsGraph::KvDynamicsGraph(QQuickItem* parent)
    : KvGraphNodeItem(parent)
{
}

KvDynamicsGraph::~KvDynamicsGraph() = default;

void KvDynamicsGraph::setFillColor(const QColor& colour)
{
    if (m_fillColor == colour) {
        // Writing the default colour still makes it the base of dimming.
        if (!m_baseColor.isValid())
            m_baseColor = colour;
        return;
    }
    m_fillColor = colour;
    m_baseColor = colour;
    emit fillColorChanged();
    requestRedraw();
}

void KvDynamicsGraph::setLineWidth(int width)
{
    setInput(m_lineWidth, width, &KvDynamicsGraph::lineWidthChanged);
}

void KvDynamicsGraph::setSs_opacity(double factor)
{
    if (m_opacity == factor)
        return;
    m_opacity = factor;
    // Truncated per channel and always opaque; clamped so that a factor
    // outside 0…1 still gives a valid colour.
    auto dim = [factor](int channel) { return int(qBound(0.0, channel * factor, 255.0)); };
    m_fillColor = QColor(dim(m_baseColor.red()), dim(m_baseColor.green()), dim(m_baseColor.blue()));
    emit ss_opacityChanged();
    requestRedraw();
}

QSGGeometryNode* KvDynamicsGraph::prepareTree(QSGNode* old, int rootVertices, QSGGeometry::DrawingMode rootMode,
                                              std::initializer_list<int> children, int fillChildren)
{
    auto* root = static_cast<QSGGeometryNode*>(old);
    if (!root) {
        root = makeNode(rootVertices, rootMode);
        for (int count : children)
            root->appendChildNode(makeNode(count));
    }
    const QColor line(255, 255, 255);
    setNodeColour(root, m_fillColor);
    int index = 0;
    for (QSGNode* child = root->firstChild(); child; child = child->nextSibling(), ++index)
        setNodeColour(static_cast<QSGGeometryNode*>(child), index < fillChildren ? m_fillColor : line);
    return root;
}
