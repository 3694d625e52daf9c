#pragma once

#include <QQuickItem>

class KvInputEqGraph : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvInputEqGraph(QQuickItem* parent = nullptr);
    ~KvInputEqGraph() override;
};
