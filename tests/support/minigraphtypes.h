#pragma once

// The curve items that the home strips' mini-graphs create, under the names
// the application registers them with.
#include "graph/kvcompgraph.h"
#include "graph/kvdeessergraph.h"
#include "graph/kvduckergraph.h"
#include "graph/kvexpandergraph.h"
#include "graph/kvgategraph.h"
#include "graph/kvinputeqgraph.h"

#include <QtQml/qqml.h>

inline void registerMiniGraphTypes()
{
    qmlRegisterType<KvGateGraph>("KvGateGraph", 1, 0, "KvGateGraph");
    qmlRegisterType<KvExpanderGraph>("KvExpanderGraph", 1, 0, "KvExpanderGraph");
    qmlRegisterType<KvDeEsserGraph>("KvDeEsserGraph", 1, 0, "KvDeEsserGraph");
    qmlRegisterType<KvCompGraph>("KvCompGraph", 1, 0, "KvCompGraph");
    qmlRegisterType<KvDuckerGraph>("KvDuckerGraph", 1, 0, "KvDuckerGraph");
    qmlRegisterType<KvInputEqGraph>("KvInputEqGraph", 1, 0, "KvInputEqGraph");
}
