#include "kvdeessergraph.h"

KvDeEsserGraph::KvDeEsserGraph(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvDeEsserGraph::~KvDeEsserGraph() = default;
