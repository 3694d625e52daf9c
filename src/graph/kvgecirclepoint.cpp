#include "kvgecirclepoint.h"

#include "kvdynamicsgraph.h"
#include "kvexpandergraph.h"
#include "kvgategraph.h"

KvGECirclePoint::KvGECirclePoint(QQuickItem* parent)
    : KvCirclePoint(parent)
{
}

KvGECirclePoint::~KvGECirclePoint() = default;

KvCirclePoint::Marks KvGECirclePoint::marks(double w, double h) const
{
    Marks k;
    if (m_effectType == 0) {
        const float xT = DynamicsSquare::thresholdX(m_gateThresh, w);
        const float yT = DynamicsSquare::thresholdY(m_gateThresh, h);
        const float yR = yT + KvGateGraph::drop(xT, m_range, h);
        k.xLine = xT;
        k.xKnob = QPointF(xT, yT);
        k.yLineShown = true;
        k.yLine = yR;
        k.yKnob = QPointF(xT, yR);
    } else if (m_effectType == 1) {
        const float xT = DynamicsSquare::thresholdX(m_exThresh, w);
        const float yT = DynamicsSquare::thresholdY(m_exThresh, h);
        k.xLine = xT;
        k.xKnob = QPointF(xT, yT);
        k.yKnob = QPointF(KvExpanderGraph::foot(xT, m_ratio), h);
    } else {
        // Nothing to mark: the lines lie along the top and left edges.
        k.yLineShown = true;
    }
    return k;
}
