#pragma once

#include <QQuickItem>

class KvCDCirclePoint : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvCDCirclePoint(QQuickItem* parent = nullptr);
    ~KvCDCirclePoint() override;
};
