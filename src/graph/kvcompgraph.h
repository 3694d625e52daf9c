#pragma once

#include <QQuickItem>

class KvCompGraph : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvCompGraph(QQuickItem* parent = nullptr);
    ~KvCompGraph() override;
};
