#include "wvgeq.h"

#include <QRandomGenerator>

WvGEQ::WvGEQ(QObject* parent)
    : QObject(parent)
{
    // Placeholders until the console's or the simulator's data arrive.
    m_geqCh.reserve(kBands);
    for (int b = 0; b < kBands; ++b)
        m_geqCh.append(int(QRandomGenerator::global()->bounded(300)) - 150);
}

WvGEQ::~WvGEQ() = default;

void WvGEQ::setGeqCh(QList<int> geqCh)
{
    if (m_geqCh == geqCh)
        return;
    m_geqCh = geqCh;
    Q_EMIT geqChChanged(m_geqCh);
}

bool WvGEQ::setBand(int band, int gain)
{
    if (band < 0 || band >= m_geqCh.size())
        return false;
    m_geqCh[band] = gain;
    Q_EMIT geqChChanged(m_geqCh);
    return true;
}
