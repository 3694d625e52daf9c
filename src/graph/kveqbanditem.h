#pragma once

#include "graph/kveqtables.h"
#include "graph/kvstore.h"

#include <QQuickItem>

#include <array>

// The four-band EQ and high-pass filter that every EQ-shaped item draws: the
// band properties as QML binds them (gain in dB, frequency in Hz, Q as a row
// of the bell table), each band's position on the item's axis, and the table
// look-ups that turn a band into its contribution at a curve point.
class KvEqBandItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double lowGain READ lowGain WRITE setLowGain NOTIFY lowGainChanged)
    Q_PROPERTY(double lowMidGain READ lowMidGain WRITE setLowMidGain NOTIFY lowMidGainChanged)
    Q_PROPERTY(double highMidGain READ highMidGain WRITE setHighMidGain NOTIFY highMidGainChanged)
    Q_PROPERTY(double highGain READ highGain WRITE setHighGain NOTIFY highGainChanged)
    Q_PROPERTY(int lowFreq READ lowFreq WRITE setLowFreq NOTIFY lowFreqChanged)
    Q_PROPERTY(int lowMidFreq READ lowMidFreq WRITE setLowMidFreq NOTIFY lowMidFreqChanged)
    Q_PROPERTY(int highMidFreq READ highMidFreq WRITE setHighMidFreq NOTIFY highMidFreqChanged)
    Q_PROPERTY(int highFreq READ highFreq WRITE setHighFreq NOTIFY highFreqChanged)
    Q_PROPERTY(int lowQ READ lowQ WRITE setLowQ NOTIFY lowQChanged)
    Q_PROPERTY(int lowMidQ READ lowMidQ WRITE setLowMidQ NOTIFY lowMidQChanged)
    Q_PROPERTY(int highMidQ READ highMidQ WRITE setHighMidQ NOTIFY highMidQChanged)
    Q_PROPERTY(int highQ READ highQ WRITE setHighQ NOTIFY highQChanged)
    Q_PROPERTY(bool lowBand READ lowBand WRITE setLowBand NOTIFY lowBandChanged)
    Q_PROPERTY(bool lowMidBand READ lowMidBand WRITE setLowMidBand NOTIFY lowMidBandChanged)
    Q_PROPERTY(bool highMidBand READ highMidBand WRITE setHighMidBand NOTIFY highMidBandChanged)
    Q_PROPERTY(bool highBand READ highBand WRITE setHighBand NOTIFY highBandChanged)
    Q_PROPERTY(int lowType READ lowType WRITE setLowType NOTIFY lowTypeChanged)
    Q_PROPERTY(int highType READ highType WRITE setHighType NOTIFY highTypeChanged)
    Q_PROPERTY(bool lowCutFilter READ lowCutFilter WRITE setLowCutFilter NOTIFY lowCutFilterChanged)
    Q_PROPERTY(int hpfFreq READ hpfFreq WRITE setHpfFreq NOTIFY hpfFreqChanged)
    Q_PROPERTY(bool activated READ activated WRITE setActivated NOTIFY activatedChanged)
public:
    enum Band { Low, LowMid, HighMid, High, Hpf };
    static constexpr int kBands = 4; // Hpf is not a band with gain and Q
    static constexpr int kGeqBands = 31;
    using GeqPositions = std::array<int, kGeqBands>;

    double lowGain() const { return m_gain[Low]; }
    double lowMidGain() const { return m_gain[LowMid]; }
    double highMidGain() const { return m_gain[HighMid]; }
    double highGain() const { return m_gain[High]; }
    int lowFreq() const { return m_freq[Low]; }
    int lowMidFreq() const { return m_freq[LowMid]; }
    int highMidFreq() const { return m_freq[HighMid]; }
    int highFreq() const { return m_freq[High]; }
    int lowQ() const { return m_q[Low]; }
    int lowMidQ() const { return m_q[LowMid]; }
    int highMidQ() const { return m_q[HighMid]; }
    int highQ() const { return m_q[High]; }
    bool lowBand() const { return m_on[Low]; }
    bool lowMidBand() const { return m_on[LowMid]; }
    bool highMidBand() const { return m_on[HighMid]; }
    bool highBand() const { return m_on[High]; }
    int lowType() const { return m_lowType; }
    int highType() const { return m_highType; }
    bool lowCutFilter() const { return m_lowCutFilter; }
    int hpfFreq() const { return m_freq[Hpf]; }
    bool activated() const { return m_activated; }

    void setLowGain(double v) { kvStore(this, m_gain[Low], v, &KvEqBandItem::lowGainChanged); }
    void setLowMidGain(double v) { kvStore(this, m_gain[LowMid], v, &KvEqBandItem::lowMidGainChanged); }
    void setHighMidGain(double v) { kvStore(this, m_gain[HighMid], v, &KvEqBandItem::highMidGainChanged); }
    void setHighGain(double v) { kvStore(this, m_gain[High], v, &KvEqBandItem::highGainChanged); }
    void setLowFreq(int v) { setFreq(Low, v, &KvEqBandItem::lowFreqChanged); }
    void setLowMidFreq(int v) { setFreq(LowMid, v, &KvEqBandItem::lowMidFreqChanged); }
    void setHighMidFreq(int v) { setFreq(HighMid, v, &KvEqBandItem::highMidFreqChanged); }
    void setHighFreq(int v) { setFreq(High, v, &KvEqBandItem::highFreqChanged); }
    void setHpfFreq(int v) { setFreq(Hpf, v, &KvEqBandItem::hpfFreqChanged); }
    void setLowQ(int v) { kvStore(this, m_q[Low], v, &KvEqBandItem::lowQChanged); }
    void setLowMidQ(int v) { kvStore(this, m_q[LowMid], v, &KvEqBandItem::lowMidQChanged); }
    void setHighMidQ(int v) { kvStore(this, m_q[HighMid], v, &KvEqBandItem::highMidQChanged); }
    void setHighQ(int v) { kvStore(this, m_q[High], v, &KvEqBandItem::highQChanged); }
    void setLowBand(bool v) { kvStore(this, m_on[Low], v, &KvEqBandItem::lowBandChanged); }
    void setLowMidBand(bool v) { kvStore(this, m_on[LowMid], v, &KvEqBandItem::lowMidBandChanged); }
    void setHighMidBand(bool v) { kvStore(this, m_on[HighMid], v, &KvEqBandItem::highMidBandChanged); }
    void setHighBand(bool v) { kvStore(this, m_on[High], v, &KvEqBandItem::highBandChanged); }
    void setLowType(int v) { kvStore(this, m_lowType, v, &KvEqBandItem::lowTypeChanged); }
    void setHighType(int v) { kvStore(this, m_highType, v, &KvEqBandItem::highTypeChanged); }
    void setLowCutFilter(bool v) { kvStore(this, m_lowCutFilter, v, &KvEqBandItem::lowCutFilterChanged); }
    void setActivated(bool v) { kvStore(this, m_activated, v, &KvEqBandItem::activatedChanged); }

signals:
    void lowGainChanged();
    void lowMidGainChanged();
    void highMidGainChanged();
    void highGainChanged();
    void lowFreqChanged();
    void lowMidFreqChanged();
    void highMidFreqChanged();
    void highFreqChanged();
    void lowQChanged();
    void lowMidQChanged();
    void highMidQChanged();
    void highQChanged();
    void lowBandChanged();
    void lowMidBandChanged();
    void highMidBandChanged();
    void highBandChanged();
    void lowTypeChanged();
    void highTypeChanged();
    void lowCutFilterChanged();
    void hpfFreqChanged();
    void activatedChanged();

protected:
    // Where frequencies fall: an axis of n points from 10^a Hz over b decades.
    struct Axis
    {
        float a;
        int n;
        float b;
    };
    // The class name for debug lines, and the two messages that differ between items.
    struct Texts
    {
        const char* className;
        const char* lowShelfSlot;
        const char* hpfSlot;
    };
    KvEqBandItem(const KvEqTables::Set& tables, Axis axis, Texts texts, QQuickItem* parent);

    // Units per table entry × dB: a full-effect band (120) moves 1.95 units per dB.
    static constexpr float kScale = 39.0f / 2400.0f;

    int position(int hz) const { return KvEqTables::position(hz, m_axis.a, m_axis.n, m_axis.b); }
    static GeqPositions positionsOf(const int (&hz)[kGeqBands], Axis axis);
    int slot(int p, int x) const { return p + m_tables.centre - x; }

    // The look-ups; p is the curve point. getLowGain and getHighGain are not yet scaled.
    float getLowGain(int p, int type) const;
    float calcLowMidBandGraph(int p) const;
    float calcHighMidBandGraph(int p) const;
    float getHighGain(int p, int type) const;
    float calcHpfGraph(int p) const;
    // Graphic-EQ band `band` at position x with gain in tenths of a dB.
    float calcGeqBandGraph(int p, int x, int band, int tenths) const;

    // Band b's contribution in units at point p (Hpf included).
    float contribution(int band, int p) const;
    // The 31 graphic-EQ bands at point p, in units. Missing gains count as
    // 0 dB and gains past the 31st are ignored.
    float geqSum(int p, const GeqPositions& positions, const QList<int>& tenths) const;
    // The graphic EQ exists on the mixes and the main bus only.
    static bool hasGeq(int channel) { return channel >= 768 && channel <= 1024; }

    const KvEqTables::Set& m_tables;
    const Axis m_axis;
    const Texts m_texts;
    double m_gain[kBands] = {};
    int m_freq[kBands + 1] = {};
    int m_q[kBands] = {};
    bool m_on[kBands] = {};
    int m_x[kBands + 1] = {}; // positions computed from the frequencies
    int m_lowType = 0;
    int m_highType = 0;
    bool m_lowCutFilter = false;
    bool m_activated = false;

private:
    void setFreq(Band band, int hz, void (KvEqBandItem::*changed)());
    float midBand(Band band, int p, const char* operation) const;
};
