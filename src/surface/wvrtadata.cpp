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
