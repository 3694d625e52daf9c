#pragma once

#include <QColor>
#include <QPen>
#include <QQuickPaintedItem>

// A band gain drawn as an arc from twelve o'clock, clockwise for a positive
// gain. Kept for EQ knobs; not registered with QML.
class Eqgainindicator : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor graphColor READ graphColor WRITE setGraphColor NOTIFY graphColorChanged)
    Q_PROPERTY(double val READ val WRITE setVal NOTIFY valChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
public:
    explicit Eqgainindicator(QQuickItem* parent = nullptr);
    ~Eqgainindicator() override;

    QColor graphColor() const { return m_graphColor; }
    void setGraphColor(const QColor& colour);
    double val() const { return m_val; }
    void setVal(double val);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);

    Q_INVOKABLE void requestPaint();

    // Span in sixteenths of a degree for a gain angle in radians, and the
    // square the arc is drawn in for a bounding rectangle.
    static int spanFor(double val);
    static QRectF arcSquare(const QRectF& bounds);

    void paint(QPainter* painter) override;

signals:
    void graphColorChanged();
    void valChanged();
    void lineWidthChanged();

private:
    QPen m_pen;
    QColor m_graphColor;
    double m_val = 0;
    double m_lineWidth = 0;
};
