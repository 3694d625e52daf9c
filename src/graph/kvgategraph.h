#pragma once

#include <QQuickItem>

class KvGateGraph : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvGateGraph(QQuickItem* parent = nullptr);
    ~KvGateGraph() override;
};
