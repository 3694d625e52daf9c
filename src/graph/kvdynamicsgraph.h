#pragma once

#include "kvgraphnodeitem.h"

#include <QColor>
#include <QPointF>

#include <initializer_list>

// The level square shared by the dynamics curves and their handle markers:
// input level −80…0 dB left to right, output level 0…−80 dB top to bottom.
namespace DynamicsSquare {
// Threshold point of a threshold `thresh` dB below 0 dB, each in double and
// stored as float as the curves do.
float thresholdX(double thresh, double w);
float thresholdY(double thresh, double h);
// Knee half-width: 4 dB for knee 1, 8 dB for knee 2, none otherwise.
double kneeHalfWidth(int knee, double w);
// Ducker attenuation in dB by step; 65535 is infinite. Steps outside the
// table take 3 dB.
int duckerAttenuation(int step);
constexpr int kInfiniteAttenuation = 65535;
// Ducker threshold in dB below 0 dB by step.
inline int duckerThreshold(int step) { return 6 * step + 6; }
// Compressor make-up offset in pixels.
float makeUpOffset(bool automake, int ratio, int gain, int thresh, double h);

constexpr int kKneeSamples = 100;
// The quadratic knee through p0, p1, p2 at u = 0, 0.02 … 0.98.
void sampleKnee(const QPointF& p0, const QPointF& p1, const QPointF& p2, QPointF* out);
} // namespace DynamicsSquare

// Base of the four dynamics curves: fill colour with dimming, line width, and
// the node helpers.
class KvDynamicsGraph : public KvGraphNodeItem
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(double ss_opacity READ ss_opacity WRITE setSs_opacity NOTIFY ss_opacityChanged)
public:
    explicit KvDynamicsGraph(QQuickItem* parent = nullptr);
    ~KvDynamicsGraph() override;

    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& colour);
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int width);
    double ss_opacity() const { return m_opacity; }
    void setSs_opacity(double factor);

signals:
    void fillColorChanged();
    void lineWidthChanged();
    void ss_opacityChanged();

protected:
    // The node tree on the first pass: a fill root of `rootVertices`, then one
    // strip child per count. Every pass sets the colours: the root and the
    // first `fillChildren` children the drawn fill colour, the rest white.
    QSGGeometryNode* prepareTree(QSGNode* old, int rootVertices, QSGGeometry::DrawingMode rootMode,
                                 std::initializer_list<int> children, int fillChildren);

private:
    QColor m_fillColor = QColor(0x22, 0xA1, 0xFF);
    // The colour dimming starts from; unset (black) until fillColor is written.
    QColor m_baseColor;
    int m_lineWidth = 0;
    double m_opacity = 1.0;
};
