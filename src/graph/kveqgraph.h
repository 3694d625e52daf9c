#pragma once

#include "graph/kveqpositionitem.h"

#include <QColor>
#include <QList>

// The channel-edit EQ screen's response graph: combined curve and fill, each
// band alone while switched off, the HPF alone while the EQ is off, the
// graphic EQ of mixes and the main bus, ring handles, HPF and LPF handles and
// the selected band's Q bar, over 500 points from 20 Hz to 20 kHz.
class KvEqGraph : public KvEqPositionItem
{
    Q_OBJECT
    Q_PROPERTY(bool hpfEnable READ hpfEnable WRITE setHpfEnable NOTIFY hpfEnableChanged)
    Q_PROPERTY(bool hpfVisible READ hpfVisible WRITE setHpfVisible NOTIFY hpfVisibleChanged)
    Q_PROPERTY(QColor lpColor READ lpColor WRITE setLpColor NOTIFY lpColorChanged)
    Q_PROPERTY(QColor lmpColor READ lmpColor WRITE setLmpColor NOTIFY lmpColorChanged)
    Q_PROPERTY(QColor hmpColor READ hmpColor WRITE setHmpColor NOTIFY hmpColorChanged)
    Q_PROPERTY(QColor hpColor READ hpColor WRITE setHpColor NOTIFY hpColorChanged)
    Q_PROPERTY(QColor hpfpColor READ hpfpColor WRITE setHpfpColor NOTIFY hpfpColorChanged)
    Q_PROPERTY(QColor lpfpColor READ lpfpColor WRITE setLpfpColor NOTIFY lpfpColorChanged)
    Q_PROPERTY(QColor qBarColor READ qBarColor WRITE setQBarColor NOTIFY qBarColorChanged)
    Q_PROPERTY(QColor qCircleColor READ qCircleColor WRITE setQCircleColor NOTIFY qCircleColorChanged)
    Q_PROPERTY(bool enableQBar READ enableQBar WRITE setEnableQBar NOTIFY enableQBarChanged)
    Q_PROPERTY(QList<int> qGeqData READ qGeqData WRITE setQGeqData NOTIFY qGeqDataChanged)
    Q_PROPERTY(int typeMix READ typeMix WRITE setTypeMix NOTIFY typeMixChanged)
    Q_PROPERTY(bool geqEnable READ geqEnable WRITE setGeqEnable NOTIFY geqEnableChanged)
    Q_PROPERTY(int currentCh READ currentCh WRITE setCurrentCh NOTIFY currentChChanged)
public:
    explicit KvEqGraph(QQuickItem* parent = nullptr);
    ~KvEqGraph() override;

    // The children of the node tree, in order.
    enum Child {
        LowRing = CurveChildCount, LowMidRing, HighMidRing, HighRing, HpfHandle, QBar, QDot, LpfHandle, GeqCurve, GeqFill,
        ChildCount
    };
    static constexpr int kPoints = 500;

    bool hpfEnable() const { return m_hpfEnable; }
    bool hpfVisible() const { return m_hpfVisible; }
    QColor lpColor() const { return m_handleColor[0]; }
    QColor lmpColor() const { return m_handleColor[1]; }
    QColor hmpColor() const { return m_handleColor[2]; }
    QColor hpColor() const { return m_handleColor[3]; }
    QColor hpfpColor() const { return m_hpfpColor; }
    QColor lpfpColor() const { return m_lpfpColor; }
    QColor qBarColor() const { return m_qBarColor; }
    QColor qCircleColor() const { return m_qCircleColor; }
    bool enableQBar() const { return m_enableQBar; }
    QList<int> qGeqData() const { return m_geq; }
    int typeMix() const { return m_typeMix; }
    bool geqEnable() const { return m_geqEnable; }
    int currentCh() const { return m_currentCh; }

    void setHpfEnable(bool v) { kvStore(this, m_hpfEnable, v, &KvEqGraph::hpfEnableChanged); }
    void setHpfVisible(bool v) { kvStore(this, m_hpfVisible, v, &KvEqGraph::hpfVisibleChanged); }
    void setLpColor(const QColor& v) { kvStore(this, m_handleColor[0], v, &KvEqGraph::lpColorChanged); }
    void setLmpColor(const QColor& v) { kvStore(this, m_handleColor[1], v, &KvEqGraph::lmpColorChanged); }
    void setHmpColor(const QColor& v) { kvStore(this, m_handleColor[2], v, &KvEqGraph::hmpColorChanged); }
    void setHpColor(const QColor& v) { kvStore(this, m_handleColor[3], v, &KvEqGraph::hpColorChanged); }
    void setHpfpColor(const QColor& v) { kvStore(this, m_hpfpColor, v, &KvEqGraph::hpfpColorChanged); }
    void setLpfpColor(const QColor& v) { kvStore(this, m_lpfpColor, v, &KvEqGraph::lpfpColorChanged); }
    // Drawn at fixed opacities: the alpha is set to 0.2 and 0.5.
    void setQBarColor(const QColor& v) { kvStoreColour(this, m_qBarColor, v, 0.2f, &KvEqGraph::qBarColorChanged); }
    void setQCircleColor(const QColor& v) { kvStoreColour(this, m_qCircleColor, v, 0.5f, &KvEqGraph::qCircleColorChanged); }
    void setEnableQBar(bool v) { kvStore(this, m_enableQBar, v, &KvEqGraph::enableQBarChanged); }
    void setQGeqData(const QList<int>& v) { kvStore(this, m_geq, v, &KvEqGraph::qGeqDataChanged); }
    void setTypeMix(int v) { kvStore(this, m_typeMix, v, &KvEqGraph::typeMixChanged); }
    void setGeqEnable(bool v) { kvStore(this, m_geqEnable, v, &KvEqGraph::geqEnableChanged); }
    void setCurrentCh(int v) { kvStore(this, m_currentCh, v, &KvEqGraph::currentChChanged); }

    // Positions of the 31 graphic-EQ bands on this item's axis.
    static const GeqPositions& geqPositions();
    // A channel without a high-pass filter shows no HPF handle.
    static bool hasHpfHandle(int channel);

signals:
    void hpfEnableChanged();
    void hpfVisibleChanged();
    void lpColorChanged();
    void lmpColorChanged();
    void hmpColorChanged();
    void hpColorChanged();
    void hpfpColorChanged();
    void lpfpColorChanged();
    void qBarColorChanged();
    void qCircleColorChanged();
    void enableQBarChanged();
    void qGeqDataChanged();
    void typeMixChanged();
    void geqEnableChanged();
    void currentChChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void drawHandles(QSGNode* root);

    bool m_hpfEnable = false;
    bool m_hpfVisible = false;
    QColor m_handleColor[kBands];
    QColor m_hpfpColor;
    QColor m_lpfpColor;
    QColor m_qBarColor;
    QColor m_qCircleColor;
    bool m_enableQBar = false;
    QList<int> m_geq;
    int m_typeMix = 0;
    bool m_geqEnable = false;
    int m_currentCh = 0;
};
