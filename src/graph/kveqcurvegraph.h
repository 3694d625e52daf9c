#pragma once

#include "graph/kveqpositionitem.h"

#include <QList>

// The graphic-EQ screen's curve: the four-band EQ and the 31-band graphic EQ
// as one curve and/or a fill, 500 points stretched over the item's width, on
// an axis that puts the graphic-EQ bands at even steps. No HPF, no handles.
class KvEqCurveGraph : public KvEqPositionItem
{
    Q_OBJECT
    Q_PROPERTY(QList<int> qGeqData READ qGeqData WRITE setQGeqData NOTIFY qGeqDataChanged)
    Q_PROPERTY(bool geqEnable READ geqEnable WRITE setGeqEnable NOTIFY geqEnableChanged)
    Q_PROPERTY(int currentCh READ currentCh WRITE setCurrentCh NOTIFY currentChChanged)
    Q_PROPERTY(bool strokeEnable READ strokeEnable WRITE setStrokeEnable NOTIFY strokeEnableChanged)
    Q_PROPERTY(bool fillEnable READ fillEnable WRITE setFillEnable NOTIFY fillEnableChanged)
    Q_PROPERTY(float graphMultiplier READ graphMultiplier WRITE setGraphMultiplier NOTIFY graphMultiplierChanged)
public:
    explicit KvEqCurveGraph(QQuickItem* parent = nullptr);
    ~KvEqCurveGraph() override;

    enum Child { Fill, Curve, ChildCount };
    static constexpr int kPoints = 500;

    QList<int> qGeqData() const { return m_geq; }
    bool geqEnable() const { return m_geqEnable; }
    int currentCh() const { return m_currentCh; }
    bool strokeEnable() const { return m_strokeEnable; }
    bool fillEnable() const { return m_fillEnable; }
    float graphMultiplier() const { return m_multiplier; }

    void setQGeqData(const QList<int>& v) { kvStore(this, m_geq, v, &KvEqCurveGraph::qGeqDataChanged); }
    void setGeqEnable(bool v) { kvStore(this, m_geqEnable, v, &KvEqCurveGraph::geqEnableChanged); }
    void setCurrentCh(int v) { kvStore(this, m_currentCh, v, &KvEqCurveGraph::currentChChanged); }
    void setStrokeEnable(bool v) { kvStore(this, m_strokeEnable, v, &KvEqCurveGraph::strokeEnableChanged); }
    void setFillEnable(bool v) { kvStore(this, m_fillEnable, v, &KvEqCurveGraph::fillEnableChanged); }
    void setGraphMultiplier(float v) { kvStore(this, m_multiplier, v, &KvEqCurveGraph::graphMultiplierChanged); }

    // Positions of the 31 graphic-EQ bands on this item's axis.
    static const GeqPositions& geqPositions();

signals:
    void qGeqDataChanged();
    void geqEnableChanged();
    void currentChChanged();
    void strokeEnableChanged();
    void fillEnableChanged();
    void graphMultiplierChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QList<int> m_geq;
    bool m_geqEnable = false;
    int m_currentCh = 0;
    bool m_strokeEnable = false;
    bool m_fillEnable = false;
    float m_multiplier = 1.0f;
};
