#include "kvexpandergraph.h"

KvExpanderGraph::KvExpanderGraph(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvExpanderGraph::~KvExpanderGraph() = default;
