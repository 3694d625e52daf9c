#include "graph/kveqpositionitem.h"

#include "graph/kvgeometrynodes.h"

#include <QSGGeometryNode>

namespace N = KvGeometryNodes;

void KvEqPositionItem::publishPositions()
{
    static constexpr struct
    {
        Band band;
        void (KvEqPositionItem::*changed)();
    } order[] = {
        {Hpf, &KvEqPositionItem::hpfXPositionChanged},
        {Low, &KvEqPositionItem::lowXPositionChanged},
        {LowMid, &KvEqPositionItem::lowMidXPositionChanged},
        {HighMid, &KvEqPositionItem::highMidXPositionChanged},
        {High, &KvEqPositionItem::highXPositionChanged},
    };
    for (const auto& entry : order) {
        if (m_published[entry.band] == m_x[entry.band])
            continue;
        m_published[entry.band] = m_x[entry.band];
        (this->*entry.changed)();
    }
}

void KvEqPositionItem::appendCurveChildren(QSGNode* root, int points)
{
    const int fillCount = points / 2 + 2;
    root->appendChildNode(N::make(fillCount, QSGGeometry::DrawTriangleStrip));
    root->appendChildNode(N::make(points, QSGGeometry::DrawLineStrip, 2));
    for (int band = Low; band < kBands; ++band)
        root->appendChildNode(N::make(points, QSGGeometry::DrawLineStrip, 1));
    root->appendChildNode(N::make(points, QSGGeometry::DrawLineStrip, 2));
    root->appendChildNode(N::make(fillCount, QSGGeometry::DrawTriangleStrip));
}

void KvEqPositionItem::drawCurves(QSGNode* root, int points, float factor, const float* extra)
{
    const QColor blue(0x22, 0xA1, 0xFF);
    const bool hpfAlone = !m_activated && m_lowCutFilter;
    N::setColor(N::child(root, CombinedFill),
                m_activated ? N::withAlpha(blue, 102) : N::withAlpha(QColor(0x34, 0x34, 0x34), 153));
    N::setColor(N::child(root, CombinedCurve), m_activated ? blue : QColor(0x65, 0x65, 0x65));
    for (int band = Low; band < kBands; ++band)
        N::setColor(N::child(root, LowCurve + band), m_on[band] ? QColor(Qt::transparent) : QColor(0x9F, 0x9F, 0x9F));
    N::setColor(N::child(root, HpfCurve), hpfAlone ? blue : QColor(Qt::transparent));
    N::setColor(N::child(root, HpfFill), hpfAlone ? N::withAlpha(blue, 102) : QColor(Qt::transparent));

    const float h = float(height());
    const float middle = h / 2;
    auto y = [h](float units) { return h * (38 - units) / 76; };
    QSGGeometry::Point2D* bandCurve[kBands];
    for (int band = Low; band < kBands; ++band)
        bandCurve[band] = N::vertices(N::child(root, LowCurve + band));
    QSGGeometry::Point2D* combined = N::vertices(N::child(root, CombinedCurve));
    QSGGeometry::Point2D* combinedFill = N::vertices(N::child(root, CombinedFill));
    QSGGeometry::Point2D* hpfCurve = N::vertices(N::child(root, HpfCurve));
    QSGGeometry::Point2D* hpfFill = N::vertices(N::child(root, HpfFill));

    float combinedY = middle;
    float hpfY = middle;
    for (int x = 0; x < points; ++x) {
        const float fx = float(x);
        float v = extra ? extra[x] : 0.0f;
        for (int band = Low; band < kBands; ++band) {
            const float c = factor * contribution(band, x);
            bandCurve[band][x].set(fx, y(c));
            if (m_on[band])
                v += c;
        }
        const float hpf = calcHpfGraph(x);
        hpfY = y(hpf);
        hpfCurve[x].set(fx, hpfY);
        if (m_activated && m_lowCutFilter)
            v += factor * hpf;
        combinedY = y(v);
        combined[x].set(fx, combinedY);
        if (x % 4 == 0) {
            const int i = x / 2;
            combinedFill[i].set(fx, combinedY);
            combinedFill[i + 1].set(fx, middle);
            hpfFill[i].set(fx, hpfY);
            hpfFill[i + 1].set(fx, middle);
        }
    }
    // The closing pair; with 350 points it replaces the lower vertex of the
    // pair written at point 348.
    const int close = points / 2;
    const float last = float(points - 1);
    combinedFill[close].set(last, combinedY);
    combinedFill[close + 1].set(last, middle);
    hpfFill[close].set(last, hpfY);
    hpfFill[close + 1].set(last, middle);
}
