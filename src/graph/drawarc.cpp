#include "drawarc.h"

DrawArc::DrawArc(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

DrawArc::~DrawArc() = default;

void DrawArc::paint(QPainter*)
{
}
