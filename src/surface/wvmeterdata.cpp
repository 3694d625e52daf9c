#include "wvmeterdata.h"

#include <QDateTime>

#include <cmath>

double levelWordToDb(quint16 word)
{
    if (word == 0)
        return WvMeterData::kSilence;
    const double log = double(float(std::log10(double(word))));
    return 20.0 * (log - 4.515436681141699);
}

namespace {
// Peak and level are compared in whole dB, truncated toward zero.
inline qint64 wholeDb(double db)
{
    return qint64(db);
}
} // namespace

WvMeterData::WvMeterData(QObject* parent)
    : QObject(parent)
{
}

void WvMeterData::setLevel(double db, qint64 elapsedMs)
{
    m_rawLevel = db;
    if (db < m_level) {
        if (elapsedMs == -1)
            return;
        const double decayed = m_level - double(elapsedMs * 30) / 1000.0;
        m_level = std::max({m_decayFloor, db, decayed});
        Q_EMIT levelChanged(m_level);
        return;
    }
    if (db == m_level)
        return;
    m_level = db;
    Q_EMIT levelChanged(db);
}

void WvMeterData::feedLevel(double db, qint64 elapsedMs)
{
    setLevel(db, elapsedMs);
    m_decayFloor = db;
}

void WvMeterData::setOverLoadReal(bool on)
{
    if (m_overLoadReal == on)
        return;
    m_overLoadReal = on;
    Q_EMIT overLoadRealChanged(on);
}

void WvMeterData::setOverLoad(bool on)
{
    if (m_overLoad == on)
        return;
    m_overLoad = on;
    Q_EMIT overLoadChanged(on);
}

void WvMeterData::setPeak(double db)
{
    if (m_peak == db)
        return;
    m_peak = db;
    Q_EMIT peakChanged(db);
}

void WvMeterData::stampPeakTime(qint64 now)
{
    if (wholeDb(m_peak) >= wholeDb(m_rawLevel))
        m_peakTime = now;
}

void WvMeterData::reset()
{
    m_level = kSilence;
    Q_EMIT levelChanged(m_level);
    setPeak(kSilence);
    stampPeakTime(QDateTime::currentMSecsSinceEpoch());
    setOverLoadReal(false);
    setOverLoad(false);
}

void WvMeterData::clearPeak()
{
    setPeak(kSilence);
    stampPeakTime(QDateTime::currentMSecsSinceEpoch());
}

void WvMeterData::clearOverLoad()
{
    setOverLoadReal(false);
    setOverLoad(false);
}

void WvMeterData::updateHold(qint64 now, int holdTime)
{
    updatePeak(now, holdTime);
    updateOverLoadHold(now, holdTime);
}

void WvMeterData::updatePeak(qint64 now, int holdTime)
{
    if (holdTime == kHoldOff) {
        setPeak(kSilence);
    } else if (wholeDb(m_peak) > wholeDb(m_level)) {
        if (holdTime == kHoldEndless || now - m_peakTime < qint64(holdTime) * 1000)
            return;
        // The hold ran out; the peak takes the level again on the next tick.
        setPeak(kSilence);
    } else {
        setPeak(m_level);
    }
    if (wholeDb(m_rawLevel) <= wholeDb(m_peak))
        m_peakTime = now;
}

void WvMeterData::updateOverLoadHold(qint64 now, int holdTime)
{
    if (m_overLoadReal) {
        setOverLoad(true);
        m_overLoadTime = now;
        return;
    }
    if (!m_overLoad)
        return;
    if (holdTime == kHoldOff
        || (holdTime != kHoldEndless && now - m_overLoadTime >= qint64(holdTime) * 1000))
        setOverLoad(false);
}
