#pragma once

#include <QQuickItem>

class Triangle : public QQuickItem
{
    Q_OBJECT
public:
    explicit Triangle(QQuickItem* parent = nullptr);
    ~Triangle() override;
};
