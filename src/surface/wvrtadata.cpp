#include "wvrtadata.h"

#include <cmath>

#include "did/kvdouble.h"

namespace {
void store(KvDouble* holder, double value)
{
    if (holder->m_value == value)
        return;
    holder->m_value = value;
    Q_EMIT holder->valueChanged();
}
} // namespace

WvRtaData::WvRtaData(QObject* parent)
    : QObject(parent)
{
    for (int i = 0; i < kBands; ++i)
        m_bandData.append(new KvDouble(kSilence, this));
}

double WvRtaData::band(int i) const
{
    const auto* holder = static_cast<KvDouble*>(m_bandData.value(i));
    return holder ? holder->value() : kSilence;
}

void WvRtaData::clearBands()
{
    for (QObject* o : std::as_const(m_bandData))
        store(static_cast<KvDouble*>(o), kSilence);
    Q_EMIT bandDataChanged();
    m_skipCount = kSkipAfterClear;
}

void WvRtaData::setBands(const QList<double>& bands, qint64 elapsed)
{
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    if (bands.size() != m_bandData.size())
        return;
    for (int i = 0; i < bands.size(); ++i) {
        auto* holder = static_cast<KvDouble*>(m_bandData.at(i));
        const double old = holder->m_value;
        const double next = bands.at(i);
        if (std::isnan(old) || std::isnan(next) || next >= old) {
            store(holder, next);
            continue;
        }
        if (elapsed == -1)
            continue;
        const double floor = old - elapsed * kFallPerSecond / 1000.0;
        if (next <= floor)
            store(holder, std::max(floor, kSilence));
        else
            store(holder, std::max(next, kSilence));
    }
}
