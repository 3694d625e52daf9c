#pragma once

#include "graph/kveqbanditem.h"

#include <QColor>

// A module's EQ and input high-pass filter at small sizes (strips, overview,
// tab strip, effect pages): 135 points of the compact tables mapped onto the
// item's width, each pixel column keeping every band's extreme over its points
// so narrow peaks stay visible. Curves are one-pixel ribbons.
class KvInputEqGraph : public KvEqBandItem
{
    Q_OBJECT
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY strokeColorChanged)
    Q_PROPERTY(QColor darkGreyColor READ darkGreyColor WRITE setDarkGreyColor NOTIFY darkGreyColorChanged)
    Q_PROPERTY(QColor greyColor READ greyColor WRITE setGreyColor NOTIFY greyColorChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(bool fill READ fill WRITE setFill NOTIFY fillChanged)
public:
    explicit KvInputEqGraph(QQuickItem* parent = nullptr);
    ~KvInputEqGraph() override;

    enum Child { CurveFill, CurveRibbon, HpfFill, HpfRibbon, ChildCount };
    static constexpr int kPoints = 135;

    QColor strokeColor() const { return m_strokeColor; }
    QColor darkGreyColor() const { return m_darkGreyColor; }
    QColor greyColor() const { return m_greyColor; }
    QColor fillColor() const { return m_fillColor; }
    bool fill() const { return m_fill; }
    void setStrokeColor(const QColor& v) { kvStore(this, m_strokeColor, v, &KvInputEqGraph::strokeColorChanged); }
    void setDarkGreyColor(const QColor& v) { kvStore(this, m_darkGreyColor, v, &KvInputEqGraph::darkGreyColorChanged); }
    void setGreyColor(const QColor& v) { kvStore(this, m_greyColor, v, &KvInputEqGraph::greyColorChanged); }
    void setFillColor(const QColor& v) { kvStore(this, m_fillColor, v, &KvInputEqGraph::fillColorChanged); }
    void setFill(bool v) { kvStore(this, m_fill, v, &KvInputEqGraph::fillChanged); }

signals:
    void strokeColorChanged();
    void darkGreyColorChanged();
    void greyColorChanged();
    void fillColorChanged();
    void fillChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QColor m_strokeColor{0x22, 0xA1, 0xFF};
    QColor m_darkGreyColor{0x13, 0x26, 0x5C};
    QColor m_greyColor{0x44, 0x46, 0x70};
    QColor m_fillColor{0x22, 0xA1, 0xFF};
    bool m_fill = true;
};
