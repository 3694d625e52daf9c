#pragma once

#include "kvdynamicsgraph.h"

// Compressor characteristic in the level square: unity line up to the
// threshold, the compressed segment above it, an optional knee, all lifted by
// the make-up gain, with the area under it filled.
class KvCompGraph : public KvDynamicsGraph
{
    Q_OBJECT
    Q_PROPERTY(int ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(int gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(int thresh READ thresh WRITE setThresh NOTIFY threshChanged)
    Q_PROPERTY(bool automake READ automake WRITE setAutomake NOTIFY automakeChanged)
    Q_PROPERTY(int knee READ knee WRITE setKnee NOTIFY kneeChanged)
    Q_PROPERTY(int dgainy READ dgainy WRITE setDgainy NOTIFY dgainyChanged)
    Q_PROPERTY(qreal dthy READ dthy WRITE setDthy NOTIFY dthyChanged)
    Q_PROPERTY(qreal ry READ ry WRITE setRy NOTIFY ryChanged)
public:
    explicit KvCompGraph(QQuickItem* parent = nullptr);
    ~KvCompGraph() override;

    int ratio() const { return m_ratio; }
    void setRatio(int v) { setInput(m_ratio, v, &KvCompGraph::ratioChanged); }
    int gain() const { return m_gain; }
    void setGain(int v) { setInput(m_gain, v, &KvCompGraph::gainChanged); }
    int thresh() const { return m_thresh; }
    void setThresh(int v) { setInput(m_thresh, v, &KvCompGraph::threshChanged); }
    bool automake() const { return m_automake; }
    void setAutomake(bool v) { setInput(m_automake, v, &KvCompGraph::automakeChanged); }
    int knee() const { return m_knee; }
    void setKnee(int v) { setInput(m_knee, v, &KvCompGraph::kneeChanged); }

    // Outputs for the screens' touch areas, whole pixels; written while
    // drawing, without a redraw request.
    int dgainy() const { return m_dgainy; }
    void setDgainy(int v);
    qreal dthy() const { return m_dthy; }
    void setDthy(qreal v);
    qreal ry() const { return m_ry; }
    void setRy(qreal v);

signals:
    void ratioChanged();
    void gainChanged();
    void threshChanged();
    void automakeChanged();
    void kneeChanged();
    void dgainyChanged();
    void dthyChanged();
    void ryChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    int m_ratio = 0;
    int m_gain = 0;
    int m_thresh = 0;
    bool m_automake = false;
    int m_knee = 0;
    int m_dgainy = 0;
    qreal m_dthy = 0;
    qreal m_ry = 0;
};
