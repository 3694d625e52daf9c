#pragma once

#include "kvcirclepoint.h"

// Handles over the gate (effectType 0) or expander (1) curve; any other type
// puts every part at the top-left corner.
class KvGECirclePoint : public KvCirclePoint
{
    Q_OBJECT
    Q_PROPERTY(int gateThresh READ gateThresh WRITE setGateThresh NOTIFY gateThreshChanged)
    Q_PROPERTY(int range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(int ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(int exThresh READ exThresh WRITE setExThresh NOTIFY exThreshChanged)
    Q_PROPERTY(int effectType READ effectType WRITE setEffectType NOTIFY effectTypeChanged)
public:
    explicit KvGECirclePoint(QQuickItem* parent = nullptr);
    ~KvGECirclePoint() override;

    int gateThresh() const { return m_gateThresh; }
    void setGateThresh(int v) { setInput(m_gateThresh, v, &KvGECirclePoint::gateThreshChanged); }
    int range() const { return m_range; }
    void setRange(int v) { setInput(m_range, v, &KvGECirclePoint::rangeChanged); }
    int ratio() const { return m_ratio; }
    void setRatio(int v) { setInput(m_ratio, v, &KvGECirclePoint::ratioChanged); }
    int exThresh() const { return m_exThresh; }
    void setExThresh(int v) { setInput(m_exThresh, v, &KvGECirclePoint::exThreshChanged); }
    int effectType() const { return m_effectType; }
    void setEffectType(int v) { setInput(m_effectType, v, &KvGECirclePoint::effectTypeChanged); }

signals:
    void gateThreshChanged();
    void rangeChanged();
    void ratioChanged();
    void exThreshChanged();
    void effectTypeChanged();

protected:
    Marks marks(double w, double h) const override;

private:
    int m_gateThresh = 0;
    int m_range = 0;
    int m_ratio = 0;
    int m_exThresh = 0;
    int m_effectType = 0;
};
