#pragma once

#include <QQuickItem>

class KvExpanderGraph : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvExpanderGraph(QQuickItem* parent = nullptr);
    ~KvExpanderGraph() override;
};
