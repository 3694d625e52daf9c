#include "kvgategraph.h"

KvGateGraph::KvGateGraph(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvGateGraph::~KvGateGraph() = default;
