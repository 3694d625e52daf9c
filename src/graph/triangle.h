#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QVector>

class QSGNode;

// A filled triangle pointing down: top edge along the item's top, apex at the
// bottom centre. A band about one pixel wide along the three sides is drawn
// over the fill in strokeColor (transparent by default, so no band shows).
class Triangle : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY strokeColorChanged)
public:
    explicit Triangle(QQuickItem* parent = nullptr);
    ~Triangle() override;

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor& color);

    // The corners of the fill (top left, top right, apex), empty for a size
    // that holds no triangle.
    static QVector<QPointF> fillVertices(qreal width, qreal height);
    // The edge band as a triangle strip: outer and inner corner in turn, the
    // first pair repeated at the end to close the ring. The inner triangle is
    // the outer one shrunk about its incentre so that each side moves `band`
    // inwards; a triangle narrower than the band is filled by it whole.
    static QVector<QPointF> strokeVertices(qreal width, qreal height, qreal band = 1.0);

signals:
    void colorChanged();
    void strokeColorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor m_color;
    QColor m_strokeColor = Qt::transparent;
};
