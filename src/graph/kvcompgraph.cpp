#include "kvcompgraph.h"

KvCompGraph::KvCompGraph(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvCompGraph::~KvCompGraph() = default;
