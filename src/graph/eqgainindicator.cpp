#include "eqgainindicator.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

Eqgainindicator::Eqgainindicator(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

Eqgainindicator::~Eqgainindicator() = default;

void Eqgainindicator::setGraphColor(const QColor& colour)
{
    if (m_graphColor == colour)
        return;
    m_graphColor = colour;
    m_pen.setColor(colour);
    emit graphColorChanged();
    update();
}

void Eqgainindicator::setVal(double val)
{
    if (m_val == val)
        return;
    m_val = val;
    emit valChanged();
    update();
}

void Eqgainindicator::setLineWidth(double width)
{
    if (m_lineWidth == width)
        return;
    m_lineWidth = width;
    m_pen.setWidth(int(width));
    emit lineWidthChanged();
    update();
}

void Eqgainindicator::requestPaint()
{
    update();
}

int Eqgainindicator::spanFor(double val)
{
    // Beyond a full turn the arc looks the same; the bound keeps the cast defined.
    return int(qBound(-5760.0, -val * 2800 / M_PI, 5760.0));
}

QRectF Eqgainindicator::arcSquare(const QRectF& bounds)
{
    const int side = int(std::ceil(bounds.width() / 1.25));
    return QRectF(bounds.x() + (bounds.width() - side) / 2, bounds.y() + (bounds.height() - side) / 2, side, side);
}

void Eqgainindicator::paint(QPainter* painter)
{
    painter->setPen(m_pen);
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->drawArc(arcSquare(boundingRect()), 90 * 16, spanFor(m_val));
}
