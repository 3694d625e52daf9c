#include "drawarc.h"

#include <QPainter>
#include <QPen>

DrawArc::DrawArc(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

DrawArc::~DrawArc() = default;

void DrawArc::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void DrawArc::setArcRect(const QRectF& rect)
{
    // QRectF compares fuzzily: a rounding difference is no change.
    if (m_arcRect == rect)
        return;
    m_arcRect = rect;
    emit arcRectChanged();
    update();
}

void DrawArc::setStartAngle(int angle)
{
    if (m_startAngle == angle)
        return;
    m_startAngle = angle;
    emit startAngleChanged();
    update();
}

void DrawArc::setSpanAngle(int angle)
{
    if (m_spanAngle == angle)
        return;
    m_spanAngle = angle;
    emit spanAngleChanged();
    update();
}

void DrawArc::setStrokeWidth(double width)
{
    if (m_strokeWidth == width)
        return;
    m_strokeWidth = width;
    emit strokeWidthChanged();
    update();
}

void DrawArc::paint(QPainter* painter)
{
    const QPen pen(QBrush(m_color), m_strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->drawArc(m_arcRect, m_startAngle, m_spanAngle);
}
