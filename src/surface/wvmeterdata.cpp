#include "wvmeterdata.h"

#include <cmath>

double levelWordToDb(quint16 word)
{
    if (word == 0)
        return WvMeterData::kSilence;
    const double log = double(float(std::log10(double(word))));
    return 20.0 * (log - 4.515436681141699);
}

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

void WvMeterData::reset()
{
    m_level = kSilence;
    Q_EMIT levelChanged(m_level);
    setOverLoadReal(false);
}
