#include "fpstext.h"

FPSText::FPSText(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

FPSText::~FPSText() = default;

void FPSText::paint(QPainter*)
{
}
