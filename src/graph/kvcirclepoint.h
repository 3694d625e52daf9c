#pragma once

#include "kvgraphnodeitem.h"

#include <QColor>
#include <QPointF>

// Base of the dynamics handle markers: an X handle (vertical line, diamond on
// the top edge, knob) and a Y handle (horizontal line, diamond on the right
// edge, knob), plus the compressor's make-up diamond on the left edge. The
// subclasses say where each part goes.
class KvCirclePoint : public KvGraphNodeItem
{
    Q_OBJECT
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor Xcolor READ xColor WRITE setXColor NOTIFY colorXChanged)
    Q_PROPERTY(QColor innerXColor READ innerXColor WRITE setInnerXColor NOTIFY innerXColorChanged)
    Q_PROPERTY(QColor Ycolor READ yColor WRITE setYColor NOTIFY colorYChanged)
    Q_PROPERTY(QColor innerYColor READ innerYColor WRITE setInnerYColor NOTIFY innerYColorChanged)
public:
    explicit KvCirclePoint(QQuickItem* parent = nullptr);
    ~KvCirclePoint() override;

    int radius() const { return m_radius; }
    void setRadius(int v) { setInput(m_radius, v, &KvCirclePoint::radiusChanged); }
    QColor xColor() const { return m_xColor; }
    void setXColor(const QColor& v) { setInput(m_xColor, v, &KvCirclePoint::colorXChanged); }
    QColor innerXColor() const { return m_innerXColor; }
    void setInnerXColor(const QColor& v) { setInput(m_innerXColor, v, &KvCirclePoint::innerXColorChanged); }
    QColor yColor() const { return m_yColor; }
    void setYColor(const QColor& v) { setInput(m_yColor, v, &KvCirclePoint::colorYChanged); }
    QColor innerYColor() const { return m_innerYColor; }
    void setInnerYColor(const QColor& v) { setInput(m_innerYColor, v, &KvCirclePoint::innerYColorChanged); }

signals:
    void radiusChanged();
    void colorXChanged();
    void innerXColorChanged();
    void colorYChanged();
    void innerYColorChanged();

protected:
    struct Marks {
        float xLine = 0;       // x of the vertical line and the top diamond
        QPointF xKnob;
        bool yLineShown = false;
        float yLine = 0;       // y of the horizontal line and the right diamond
        QPointF yKnob;
        bool makeUpShown = false;
        float makeUpY = 0;     // y of the make-up diamond on the left edge
    };
    virtual Marks marks(double w, double h) const = 0;

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    int m_radius = 0;
    QColor m_xColor = QColor(0x32, 0x8B, 0x11, 101);
    QColor m_innerXColor = QColor(0x32, 0x8B, 0x11);
    QColor m_yColor = QColor(0x27, 0x83, 0xB2, 101);
    QColor m_innerYColor = QColor(0x27, 0x83, 0xB2);
};
