#include "kvduckergraph.h"

KvDuckerGraph::KvDuckerGraph(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvDuckerGraph::~KvDuckerGraph() = default;
