#include "kveqcurvegraph.h"

KvEqCurveGraph::KvEqCurveGraph(QQuickItem* parent)
    : QQuickItem(parent)
{
}

KvEqCurveGraph::~KvEqCurveGraph() = default;
