#include "wvrtadata.h"

WvRtaData::WvRtaData(QObject* parent)
    : QObject(parent)
{
}

void WvRtaData::setBands(const QList<double>& bands, qint64 elapsedMs)
{
    m_elapsedMs = elapsedMs;
    if (m_bands == bands)
        return;
    m_bands = bands;
    Q_EMIT bandsChanged();
}

void WvRtaData::reset()
{
    QList<double> silent(m_bands.size(), -100.0);
    m_elapsedMs = -1;
    if (silent == m_bands)
        return;
    m_bands = silent;
    Q_EMIT bandsChanged();
}
