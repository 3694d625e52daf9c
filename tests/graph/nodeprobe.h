#pragma once

// Drives a scene-graph item's updatePaintNode directly, without a window, and
// records what it marks dirty and how often it asks for a redraw.
#include <QList>
#include <QPointF>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QVector>

#include <cmath>
#include <memory>

template<class Item>
class NodeProbe : public Item
{
public:
    NodeProbe(qreal w = 80, qreal h = 80) { this->setSize(QSizeF(w, h)); }
    ~NodeProbe() override { delete m_root; }

    // One drawing pass; marks and redraw requests are counted from here.
    QSGNode* pass()
    {
        materialMarks = 0;
        geometryMarks = 0;
        redraws = 0;
        m_root = this->updatePaintNode(m_root, nullptr);
        return m_root;
    }
    QSGNode* root() const { return m_root; }

    // Node `index` in append order; -1 is the root itself.
    QSGGeometryNode* node(int index) const
    {
        return static_cast<QSGGeometryNode*>(index < 0 ? m_root : m_root->childAtIndex(index));
    }
    QVector<QPointF> vertices(int index) const
    {
        const QSGGeometry* g = node(index)->geometry();
        const QSGGeometry::Point2D* v = g->vertexDataAsPoint2D();
        QVector<QPointF> out;
        for (int i = 0; i < g->vertexCount(); ++i)
            out.append(QPointF(v[i].x, v[i].y));
        return out;
    }
    QColor colour(int index) const
    {
        return static_cast<QSGFlatColorMaterial*>(node(index)->material())->color();
    }
    // Every node in order, root first.
    int nodeCount() const { return m_root ? 1 + m_root->childCount() : 0; }

    int materialMarks = 0;
    int geometryMarks = 0;
    int redraws = 0;

protected:
    void markNode(QSGNode* n, QSGNode::DirtyState state) override
    {
        materialMarks += (state & QSGNode::DirtyMaterial) ? 1 : 0;
        geometryMarks += (state & QSGNode::DirtyGeometry) ? 1 : 0;
        Item::markNode(n, state);
    }
    void requestRedraw() override
    {
        ++redraws;
        Item::requestRedraw();
    }

private:
    QSGNode* m_root = nullptr;
};

inline bool near(const QPointF& a, const QPointF& b, qreal tolerance = 0.01)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

inline QString pointsText(const QVector<QPointF>& points)
{
    QStringList parts;
    for (const QPointF& p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

// Compares a vertex list within a hundredth of a pixel, printing both on failure.
#define COMPARE_POINTS(actual, expected)                                                                  \
    do {                                                                                                  \
        const QVector<QPointF> a_ = (actual);                                                             \
        const QVector<QPointF> e_ = (expected);                                                           \
        bool same_ = a_.size() == e_.size();                                                              \
        for (int i_ = 0; same_ && i_ < a_.size(); ++i_)                                                   \
            same_ = near(a_[i_], e_[i_]);                                                                 \
        QVERIFY2(same_, qPrintable(QStringLiteral("got %1\nwant %2").arg(pointsText(a_), pointsText(e_)))); \
    } while (false)

template<class Item>
bool allFinite(const NodeProbe<Item>& probe)
{
    for (int i = -1; i < probe.nodeCount() - 1; ++i)
        for (const QPointF& p : probe.vertices(i))
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return false;
    return true;
}
