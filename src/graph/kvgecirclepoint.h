#pragma once

#include <QQuickItem>

class KvGECirclePoint : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvGECirclePoint(QQuickItem* parent = nullptr);
    ~KvGECirclePoint() override;
};
