#pragma once

#include <QQuickItem>

class KvLibraryEqGraph : public QQuickItem
{
    Q_OBJECT
public:
    explicit KvLibraryEqGraph(QQuickItem* parent = nullptr);
    ~KvLibraryEqGraph() override;
};
