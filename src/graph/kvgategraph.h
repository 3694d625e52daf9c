#pragma once

#include "kvdynamicsgraph.h"

// Gate characteristic in the level square: below the threshold the unity line
// lowered by the range, a vertical step at the threshold, the unity line above.
// The dimming factor is `ss_opacity` as on the other curves: a property named
// `opacity` would only shadow the item's own opacity for QML.
class KvGateGraph : public KvDynamicsGraph
{
    Q_OBJECT
    Q_PROPERTY(int thresh READ thresh WRITE setThresh NOTIFY threshChanged)
    Q_PROPERTY(int range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(qreal dthy READ dthy WRITE setDthy NOTIFY dthyChanged)
    Q_PROPERTY(qreal dthgy READ dthgy WRITE setDthgy NOTIFY dthgyChanged)
public:
    explicit KvGateGraph(QQuickItem* parent = nullptr);
    ~KvGateGraph() override;

    int thresh() const { return m_thresh; }
    void setThresh(int v) { setInput(m_thresh, v, &KvGateGraph::threshChanged); }
    int range() const { return m_range; }
    void setRange(int v) { setInput(m_range, v, &KvGateGraph::rangeChanged); }

    // Outputs: threshold height and the height of the threshold's lower
    // corner, signalled again after every drawing pass.
    qreal dthy() const { return m_dthy; }
    void setDthy(qreal v) { setInput(m_dthy, v, &KvGateGraph::dthyChanged); }
    qreal dthgy() const { return m_dthgy; }
    void setDthgy(qreal v) { setInput(m_dthgy, v, &KvGateGraph::dthgyChanged); }

    // Pixels the closed segment lies below the unity line; never past the
    // bottom edge at the threshold.
    static float drop(float thresholdX, int range, double h);

signals:
    void threshChanged();
    void rangeChanged();
    void dthyChanged();
    void dthgyChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    int m_thresh = 0;
    int m_range = 0;
    qreal m_dthy = 1.0;
    qreal m_dthgy = 1.0;
};
