#include "kvcdcirclepoint.h"

KvCDCirclePoint::KvCDCirclePoint(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvCDCirclePoint::~KvCDCirclePoint() = default;
