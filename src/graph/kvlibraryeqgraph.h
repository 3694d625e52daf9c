#pragma once

#include "graph/kveqpositionitem.h"

// The EQ library's preview: the EQ graph's curves and fills without handles or
// graphic EQ, on 350 points, at full height (no 0.95 factor). It does no work
// while hidden and redraws when shown.
class KvLibraryEqGraph : public KvEqPositionItem
{
    Q_OBJECT
    Q_PROPERTY(bool hpfEnable READ hpfEnable WRITE setHpfEnable NOTIFY hpfEnableChanged)
public:
    explicit KvLibraryEqGraph(QQuickItem* parent = nullptr);
    ~KvLibraryEqGraph() override;

    static constexpr int kPoints = 350;

    bool hpfEnable() const { return m_hpfEnable; }
    void setHpfEnable(bool v) { kvStore(this, m_hpfEnable, v, &KvLibraryEqGraph::hpfEnableChanged); }

signals:
    void hpfEnableChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    bool m_hpfEnable = false;
};
