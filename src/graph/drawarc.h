#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>

// One circular or elliptic arc in a coloured pen; angles in sixteenths of a
// degree, counter-clockwise from three o'clock.
class DrawArc : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QRectF arcRect READ arcRect WRITE setArcRect NOTIFY arcRectChanged)
    Q_PROPERTY(int startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(int spanAngle READ spanAngle WRITE setSpanAngle NOTIFY spanAngleChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
public:
    explicit DrawArc(QQuickItem* parent = nullptr);
    ~DrawArc() override;

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QRectF arcRect() const { return m_arcRect; }
    void setArcRect(const QRectF& rect);
    int startAngle() const { return m_startAngle; }
    void setStartAngle(int angle);
    int spanAngle() const { return m_spanAngle; }
    void setSpanAngle(int angle);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);

    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void arcRectChanged();
    void startAngleChanged();
    void spanAngleChanged();
    void strokeWidthChanged();

private:
    QColor m_color;
    QRectF m_arcRect;
    int m_startAngle = 0;
    int m_spanAngle = 0;
    double m_strokeWidth = 1;
};
