#include "kveqgraph.h"

KvEqGraph::KvEqGraph(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvEqGraph::~KvEqGraph() = default;
