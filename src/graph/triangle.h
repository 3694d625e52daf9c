#pragma once

#include "kvgraphnodeitem.h"

#include <QColor>
#include <QPointF>
#include <QVector>

// A filled triangle pointing down: top edge along the item's top, apex at the
// bottom centre, with an outline band inside it in strokeColor (transparent by
// default, so no band shows).
class Triangle : public KvGraphNodeItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY strokeColorChanged)
public:
    explicit Triangle(QQuickItem* parent = nullptr);
    ~Triangle() override;

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { setInput(m_color, color, &Triangle::colorChanged); }
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor& color) { setInput(m_strokeColor, color, &Triangle::strokeColorChanged); }

    // The corners of the fill (top left, top right, apex); all at (0, 0) for
    // a size below one pixel.
    static QVector<QPointF> fillVertices(qreal width, qreal height);
    // The outline as an eight-vertex strip: one pixel along the top edge and
    // √(2·h / w) along the slopes, closing on its first pair.
    static QVector<QPointF> strokeVertices(qreal width, qreal height);

signals:
    void colorChanged();
    void strokeColorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QColor m_color;
    QColor m_strokeColor = QColor(0, 0, 0, 0);
};
