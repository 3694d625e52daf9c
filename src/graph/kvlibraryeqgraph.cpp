#include "kvlibraryeqgraph.h"

KvLibraryEqGraph::KvLibraryEqGraph(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvLibraryEqGraph::~KvLibraryEqGraph() = default;
