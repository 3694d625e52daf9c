#pragma once

#include <QList>
#include <QQuickPaintedItem>

// Diagnostic frame-rate item: repaints on every frame and counts its paints
// of the last second. All items share one history of 100 values that is
// written to the debug log each time it fills.
class FPSText : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
public:
    explicit FPSText(QQuickItem* parent = nullptr);
    ~FPSText() override;

    Q_INVOKABLE int fps() const { return m_fps; }

    void paint(QPainter* painter) override;

signals:
    void fpsChanged(int fps);

private:
    QList<qint64> m_paintTimes; // ms since the epoch, oldest first
    int m_fps = 0;
};
