#include "kvgecirclepoint.h"

KvGECirclePoint::KvGECirclePoint(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvGECirclePoint::~KvGECirclePoint() = default;
