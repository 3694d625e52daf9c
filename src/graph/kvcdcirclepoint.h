#pragma once

#include "kvcirclepoint.h"

// Handles over the compressor (effectType 0) or ducker (any other) curve.
class KvCDCirclePoint : public KvCirclePoint
{
    Q_OBJECT
    Q_PROPERTY(int ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(int gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(int thresh READ thresh WRITE setThresh NOTIFY threshChanged)
    Q_PROPERTY(bool automake READ automake WRITE setAutomake NOTIFY automakeChanged)
    Q_PROPERTY(int threshStep READ threshStep WRITE setThreshStep NOTIFY threshStepChanged)
    Q_PROPERTY(int attenuationStep READ attenuationStep WRITE setAttenuationStep NOTIFY attenuationStepChanged)
    Q_PROPERTY(int effectType READ effectType WRITE setEffectType NOTIFY effectTypeChanged)
public:
    explicit KvCDCirclePoint(QQuickItem* parent = nullptr);
    ~KvCDCirclePoint() override;

    int ratio() const { return m_ratio; }
    void setRatio(int v) { setInput(m_ratio, v, &KvCDCirclePoint::ratioChanged); }
    int gain() const { return m_gain; }
    void setGain(int v) { setInput(m_gain, v, &KvCDCirclePoint::gainChanged); }
    int thresh() const { return m_thresh; }
    void setThresh(int v) { setInput(m_thresh, v, &KvCDCirclePoint::threshChanged); }
    bool automake() const { return m_automake; }
    void setAutomake(bool v) { setInput(m_automake, v, &KvCDCirclePoint::automakeChanged); }
    int threshStep() const { return m_threshStep; }
    void setThreshStep(int v) { setInput(m_threshStep, v, &KvCDCirclePoint::threshStepChanged); }
    int attenuationStep() const { return m_attenuationStep; }
    void setAttenuationStep(int v) { setInput(m_attenuationStep, v, &KvCDCirclePoint::attenuationStepChanged); }
    int effectType() const { return m_effectType; }
    void setEffectType(int v) { setInput(m_effectType, v, &KvCDCirclePoint::effectTypeChanged); }

signals:
    void ratioChanged();
    void gainChanged();
    void threshChanged();
    void automakeChanged();
    void threshStepChanged();
    void attenuationStepChanged();
    void effectTypeChanged();

protected:
    Marks marks(double w, double h) const override;

private:
    int m_ratio = 0;
    int m_gain = 0;
    int m_thresh = 0;
    bool m_automake = false;
    int m_threshStep = 0;
    int m_attenuationStep = 0;
    int m_effectType = 0;
};
