#include "kvcdcirclepoint.h"

#include "kvdynamicsgraph.h"

#include <algorithm>

KvCDCirclePoint::KvCDCirclePoint(QQuickItem* parent)
    : KvCirclePoint(parent)
{
}

KvCDCirclePoint::~KvCDCirclePoint() = default;

KvCirclePoint::Marks KvCDCirclePoint::marks(double w, double h) const
{
    Marks k;
    if (m_effectType == 0) {
        const float xT = DynamicsSquare::thresholdX(m_thresh, w);
        const float yT = DynamicsSquare::thresholdY(m_thresh, h);
        const float g = float(m_ratio * yT / 20);
        const float m = DynamicsSquare::makeUpOffset(m_automake, m_ratio, m_gain, m_thresh, h);
        k.xLine = xT;
        k.xKnob = QPointF(xT, yT - m);
        k.yKnob = QPointF(w, g - m);
        k.makeUpShown = !m_automake;
        k.makeUpY = float(h) - m;
        return k;
    }
    const int thresh = DynamicsSquare::duckerThreshold(m_threshStep);
    const float xT = DynamicsSquare::thresholdX(thresh, w);
    const float yT = DynamicsSquare::thresholdY(thresh, h);
    const int att = DynamicsSquare::duckerAttenuation(m_attenuationStep);
    const float yA = float(std::min(double(yT) + att * h / 80, h));
    k.xLine = xT;
    k.xKnob = QPointF(xT, yT);
    k.yLineShown = true;
    k.yLine = yA;
    k.yKnob = QPointF(xT, yA);
    return k;
}
