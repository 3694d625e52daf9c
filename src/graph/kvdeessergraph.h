#pragma once

#include "graph/kvstore.h"

#include <QColor>
#include <QQuickItem>

// The de-esser's single bell band: a fill and a ribbon curve over the item's
// width, and on the large screens a centre ring and a Q bar. 250 points of the
// bell table, two slots per point, each pixel column keeping its lowest point.
class KvDeEsserGraph : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double lowGain READ lowGain WRITE setLowGain NOTIFY lowGainChanged)
    Q_PROPERTY(int lowFreq READ lowFreq WRITE setLowFreq NOTIFY lowFreqChanged)
    Q_PROPERTY(int lowQ READ lowQ WRITE setLowQ NOTIFY lowQChanged)
    Q_PROPERTY(int lowXPosition READ lowXPosition NOTIFY lowXPositionChanged)
    Q_PROPERTY(bool lowBand READ lowBand WRITE setLowBand NOTIFY lowBandChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY strokeColorChanged)
    Q_PROPERTY(QColor centerColor READ centerColor WRITE setCenterColor NOTIFY centerColorChanged)
    Q_PROPERTY(QColor qBarColor READ qBarColor WRITE setQBarColor NOTIFY qBarColorChanged)
    Q_PROPERTY(QColor qCircleColor READ qCircleColor WRITE setQCircleColor NOTIFY qCircleColorChanged)
    Q_PROPERTY(bool centerVisible READ centerVisible WRITE setCenterVisible NOTIFY centerVisibleChanged)
    Q_PROPERTY(bool qBarVisible READ qBarVisible WRITE setQBarVisible NOTIFY qBarVisibleChanged)
public:
    explicit KvDeEsserGraph(QQuickItem* parent = nullptr);
    ~KvDeEsserGraph() override;

    enum Child { Fill, Ribbon, CentreRing, QBar, QDot, ChildCount };
    static constexpr int kPoints = 250;

    double lowGain() const { return m_gain; }
    int lowFreq() const { return m_freq; }
    int lowQ() const { return m_q; }
    int lowXPosition() const { return m_published; }
    bool lowBand() const { return m_band; }
    QColor fillColor() const { return m_fillColor; }
    QColor strokeColor() const { return m_strokeColor; }
    QColor centerColor() const { return m_centerColor; }
    QColor qBarColor() const { return m_qBarColor; }
    QColor qCircleColor() const { return m_qCircleColor; }
    bool centerVisible() const { return m_centerVisible; }
    bool qBarVisible() const { return m_qBarVisible; }

    void setLowGain(double v) { kvStore(this, m_gain, v, &KvDeEsserGraph::lowGainChanged); }
    void setLowFreq(int v);
    void setLowQ(int v) { kvStore(this, m_q, v, &KvDeEsserGraph::lowQChanged); }
    void setLowBand(bool v) { kvStore(this, m_band, v, &KvDeEsserGraph::lowBandChanged); }
    void setFillColor(const QColor& v) { kvStore(this, m_fillColor, v, &KvDeEsserGraph::fillColorChanged); }
    void setStrokeColor(const QColor& v) { kvStore(this, m_strokeColor, v, &KvDeEsserGraph::strokeColorChanged); }
    void setCenterColor(const QColor& v) { kvStore(this, m_centerColor, v, &KvDeEsserGraph::centerColorChanged); }
    // Drawn at fixed opacities: the alpha is set to 0.2 and 0.5.
    void setQBarColor(const QColor& v) { kvStoreColour(this, m_qBarColor, v, 0.2f, &KvDeEsserGraph::qBarColorChanged); }
    void setQCircleColor(const QColor& v) { kvStoreColour(this, m_qCircleColor, v, 0.5f, &KvDeEsserGraph::qCircleColorChanged); }
    void setCenterVisible(bool v) { kvStore(this, m_centerVisible, v, &KvDeEsserGraph::centerVisibleChanged); }
    void setQBarVisible(bool v) { kvStore(this, m_qBarVisible, v, &KvDeEsserGraph::qBarVisibleChanged); }

signals:
    void lowGainChanged();
    void lowFreqChanged();
    void lowQChanged();
    // Emitted from the scene-graph update (the render thread when threaded).
    void lowXPositionChanged();
    void lowBandChanged();
    void fillColorChanged();
    void strokeColorChanged();
    void centerColorChanged();
    void qBarColorChanged();
    void qCircleColorChanged();
    void centerVisibleChanged();
    void qBarVisibleChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    float calcLowBandGraph(int p) const;
    void drawMarkers(QSGNode* root);

    double m_gain = 1.0;
    int m_freq = 0;
    int m_q = 54;
    int m_x = 0;
    int m_published = 0;
    bool m_band = true;
    QColor m_fillColor{0x81, 0xB7, 0x00, 102};
    QColor m_strokeColor{0x81, 0xB7, 0x00};
    QColor m_centerColor{0xA9, 0xB7, 0x00};
    QColor m_qBarColor;
    QColor m_qCircleColor;
    bool m_centerVisible = false;
    bool m_qBarVisible = false;
};
