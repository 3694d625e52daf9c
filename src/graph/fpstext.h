#pragma once

#include <QQuickPaintedItem>

class FPSText : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit FPSText(QQuickItem* parent = nullptr);
    ~FPSText() override;

    void paint(QPainter* painter) override;
};
