#pragma once

#include <QQuickItem>

class KvDuckerGraph : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvDuckerGraph(QQuickItem* parent = nullptr);
    ~KvDuckerGraph() override;
};
