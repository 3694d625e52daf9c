#pragma once

#include <QQuickItem>

class KvDeEsserGraph : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvDeEsserGraph(QQuickItem* parent = nullptr);
    ~KvDeEsserGraph() override;
};
