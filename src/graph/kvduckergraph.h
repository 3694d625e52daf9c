#pragma once

#include "kvdynamicsgraph.h"

// Ducker characteristic in the level square: unity line up to the threshold,
// a drop by the attenuation, and the lowered unity line to the right edge.
class KvDuckerGraph : public KvDynamicsGraph
{
    Q_OBJECT
    Q_PROPERTY(int threshStep READ threshStep WRITE setThreshStep NOTIFY threshStepChanged)
    Q_PROPERTY(int attenuationStep READ attenuationStep WRITE setAttenuationStep NOTIFY attenuationStepChanged)
    Q_PROPERTY(qreal dthy READ dthy WRITE setDthy NOTIFY dthyChanged)
    Q_PROPERTY(qreal dthx READ dthx WRITE setDthx NOTIFY dthxChanged)
    Q_PROPERTY(int attenuation READ attenuation WRITE setAttenuation NOTIFY attenuationChanged)
public:
    explicit KvDuckerGraph(QQuickItem* parent = nullptr);
    ~KvDuckerGraph() override;

    int threshStep() const { return m_threshStep; }
    void setThreshStep(int v) { setInput(m_threshStep, v, &KvDuckerGraph::threshStepChanged); }
    int attenuationStep() const { return m_attenuationStep; }
    void setAttenuationStep(int v) { setInput(m_attenuationStep, v, &KvDuckerGraph::attenuationStepChanged); }

    // Outputs, signalled again after every drawing pass.
    qreal dthy() const { return m_dthy; }
    void setDthy(qreal v);
    qreal dthx() const { return m_dthx; }
    void setDthx(qreal v);
    int attenuation() const { return m_attenuation; }
    void setAttenuation(int v) { setInput(m_attenuation, v, &KvDuckerGraph::attenuationChanged); }

signals:
    void threshStepChanged();
    void attenuationStepChanged();
    void dthyChanged();
    void dthxChanged();
    void attenuationChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    int m_threshStep = 0;
    int m_attenuationStep = 0;
    qreal m_dthy = 1;
    qreal m_dthx = 1;
    int m_attenuation = 1;
};
