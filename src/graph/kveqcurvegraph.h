#pragma once

#include <QQuickItem>

class KvEqCurveGraph : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvEqCurveGraph(QQuickItem* parent = nullptr);
    ~KvEqCurveGraph() override;
};
