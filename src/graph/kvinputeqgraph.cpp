#include "kvinputeqgraph.h"

KvInputEqGraph::KvInputEqGraph(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvInputEqGraph::~KvInputEqGraph() = default;
