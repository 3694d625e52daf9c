#include "graph/kveqbanditem.h"

KvEqBandItem::KvEqBandItem(const KvEqTables::Set& tables, Axis axis, Texts texts, QQuickItem* parent)
    : QQuickItem(parent)
    , m_tables(tables)
    , m_axis(axis)
    , m_texts(texts)
{
    setFlag(ItemHasContents, true);
    for (int band = Low; band <= Hpf; ++band)
        m_x[band] = position(m_freq[band]);
}

void KvEqBandItem::setFreq(Band band, int hz, void (KvEqBandItem::*changed)())
{
    if (m_freq[band] == hz)
        return;
    m_freq[band] = hz;
    m_x[band] = position(hz);
    (this->*changed)();
    update();
}

float KvEqBandItem::getLowGain(int p, int type) const
{
    const KvEqTables::Caller caller{m_texts.className, "getLowGain(int, int)"};
    const int i = slot(p, m_x[Low]);
    const float value = type == 0 ? KvEqTables::bell(m_tables, m_q[Low], i, caller)
                                  : KvEqTables::entry(m_tables.low[0], m_tables.slotCount, i, caller, m_texts.lowShelfSlot);
    return float(value * m_gain[Low]);
}

float KvEqBandItem::midBand(Band band, int p, const char* operation) const
{
    const KvEqTables::Caller caller{m_texts.className, operation};
    const float value = KvEqTables::bell(m_tables, m_q[band], slot(p, m_x[band]), caller);
    return float(value * m_gain[band]) * kScale;
}

float KvEqBandItem::calcLowMidBandGraph(int p) const
{
    return midBand(LowMid, p, "calcLowMidBandGraph(int)");
}

float KvEqBandItem::calcHighMidBandGraph(int p) const
{
    return midBand(HighMid, p, "calcHighMidBandGraph(int)");
}

float KvEqBandItem::getHighGain(int p, int type) const
{
    const KvEqTables::Caller caller{m_texts.className, "getHighGain(int, int)"};
    const int i = slot(p, m_x[High]);
    if (type == 0)
        return float(KvEqTables::bell(m_tables, m_q[High], i, caller) * m_gain[High]);
    if (type == 1)
        return float(KvEqTables::entry(m_tables.high[0], m_tables.slotCount, i, caller, "sEqTableHigh Index invalid 1")
                     * m_gain[High]);
    // The low-pass filter has no gain: its row is the attenuation itself.
    return 12 * KvEqTables::entry(m_tables.high[1], m_tables.slotCount, i, caller, "sEqTableHigh Index invalid 1 type2");
}

float KvEqBandItem::calcHpfGraph(int p) const
{
    const KvEqTables::Caller caller{m_texts.className, "calcHpfGraph(int)"};
    return 12 * KvEqTables::entry(m_tables.low[1], m_tables.slotCount, slot(p, m_x[Hpf]), caller, m_texts.hpfSlot) * kScale;
}

float KvEqBandItem::calcGeqBandGraph(int p, int x, int band, int tenths) const
{
    Q_UNUSED(band) // named in the debug line's signature only
    const KvEqTables::Caller caller{m_texts.className, "calcGeqBandGraph(int, int, int)"};
    const float value = KvEqTables::entry(m_tables.mid[KvEqTables::kGeqRow], m_tables.slotCount, slot(p, x), caller,
                                          "sEqTableMid Index invalid 1");
    return value * float(tenths) / 10 * kScale;
}

float KvEqBandItem::contribution(int band, int p) const
{
    switch (band) {
    case Low:
        return getLowGain(p, m_lowType) * kScale;
    case LowMid:
        return calcLowMidBandGraph(p);
    case HighMid:
        return calcHighMidBandGraph(p);
    case High:
        return getHighGain(p, m_highType) * kScale;
    default:
        return calcHpfGraph(p);
    }
}

float KvEqBandItem::geqSum(int p, const GeqPositions& positions, const QList<int>& tenths) const
{
    const int given = int(qMin<qsizetype>(tenths.size(), kGeqBands));
    float sum = 0;
    for (int band = 0; band < kGeqBands; ++band)
        sum += calcGeqBandGraph(p, positions[band], band, band < given ? tenths[band] : 0);
    return sum;
}

KvEqBandItem::GeqPositions KvEqBandItem::positionsOf(const int (&hz)[kGeqBands], Axis axis)
{
    GeqPositions positions;
    for (int band = 0; band < kGeqBands; ++band)
        positions[band] = KvEqTables::position(hz[band], axis.a, axis.n, axis.b);
    return positions;
}
