#pragma once

#include <QQuickItem>

class KvEqGraph : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvEqGraph(QQuickItem* parent = nullptr);
    ~KvEqGraph() override;
};
