#pragma once

#include "kvdynamicsgraph.h"

// Expander characteristic in the level square: unity line down to the
// threshold, the expanded segment to the bottom edge, an optional knee, with
// the area right of the curve filled.
class KvExpanderGraph : public KvDynamicsGraph
{
    Q_OBJECT
    Q_PROPERTY(int ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(int thresh READ thresh WRITE setThresh NOTIFY threshChanged)
    Q_PROPERTY(int knee READ knee WRITE setKnee NOTIFY kneeChanged)
    Q_PROPERTY(qreal dthx READ dthx WRITE setDthx NOTIFY dthxChanged)
    Q_PROPERTY(qreal dthy READ dthy WRITE setDthy NOTIFY dthyChanged)
    Q_PROPERTY(qreal rx READ rx WRITE setRx NOTIFY rxChanged)
public:
    explicit KvExpanderGraph(QQuickItem* parent = nullptr);
    ~KvExpanderGraph() override;

    int ratio() const { return m_ratio; }
    void setRatio(int v) { setInput(m_ratio, v, &KvExpanderGraph::ratioChanged); }
    int thresh() const { return m_thresh; }
    void setThresh(int v) { setInput(m_thresh, v, &KvExpanderGraph::threshChanged); }
    int knee() const { return m_knee; }
    void setKnee(int v) { setInput(m_knee, v, &KvExpanderGraph::kneeChanged); }

    // Outputs in whole pixels; a change asks for a redraw.
    qreal dthx() const { return m_dthx; }
    void setDthx(qreal v);
    qreal dthy() const { return m_dthy; }
    void setDthy(qreal v);
    qreal rx() const { return m_rx; }
    void setRx(qreal v);

    // Foot of the expanded segment on the bottom edge for a threshold x; a
    // ratio below 1 counts as 1.
    static float foot(float thresholdX, int ratio);

signals:
    void ratioChanged();
    void threshChanged();
    void kneeChanged();
    void dthxChanged();
    void dthyChanged();
    void rxChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    int m_ratio = 0;
    int m_thresh = 0;
    int m_knee = 0;
    qreal m_dthx = 0;
    qreal m_dthy = 0;
    qreal m_rx = 0;
};
