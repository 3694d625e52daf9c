#pragma once

#include <QQuickPaintedItem>

class DrawArc : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit DrawArc(QQuickItem* parent = nullptr);
    ~DrawArc() override;

    void paint(QPainter* painter) override;
};
