#include "wvmeterleds.h"

void WvMeterLeds::setOverLeds(bool left, bool right)
{
    if (m_overLedL != left) {
        m_overLedL = left;
        Q_EMIT overLedLChanged(left);
    }
    if (m_overLedR != right) {
        m_overLedR = right;
        Q_EMIT overLedRChanged(right);
    }
}

void WvMeterLeds::setSignalLeds(bool left, bool right)
{
    if (m_signalLedL != left) {
        m_signalLedL = left;
        Q_EMIT signalLedLChanged(left);
    }
    if (m_signalLedR != right) {
        m_signalLedR = right;
        Q_EMIT signalLedRChanged(right);
    }
}
