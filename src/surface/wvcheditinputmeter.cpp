#include "wvcheditinputmeter.h"

#include "surface/wvmeterdata.h"

WvChEditInputMeter::WvChEditInputMeter(QObject* parent)
    : QObject(parent)
    , m_preL(new WvMeterData(this))
    , m_preR(new WvMeterData(this))
    , m_postL(new WvMeterData(this))
    , m_postR(new WvMeterData(this))
{
}

QObject* WvChEditInputMeter::preLObject() const
{
    return m_preL;
}

QObject* WvChEditInputMeter::preRObject() const
{
    return m_preR;
}

QObject* WvChEditInputMeter::postLObject() const
{
    return m_postL;
}

QObject* WvChEditInputMeter::postRObject() const
{
    return m_postR;
}

void WvChEditInputMeter::setPreLevels(double left, double right, qint64 intervalMs)
{
    m_preL->feedLevel(left, intervalMs);
    m_preR->feedLevel(right, intervalMs);
}

void WvChEditInputMeter::setPostLevels(double left, double right, qint64 intervalMs)
{
    m_postL->feedLevel(left, intervalMs);
    m_postR->feedLevel(right, intervalMs);
}

void WvChEditInputMeter::setPreOverLoadReal(bool left, bool right)
{
    m_preL->setOverLoadReal(left);
    m_preR->setOverLoadReal(right);
}

void WvChEditInputMeter::setPostOverLoadReal(bool left, bool right)
{
    m_postL->setOverLoadReal(left);
    m_postR->setOverLoadReal(right);
}

void WvChEditInputMeter::setOverLeds(bool left, bool right)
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

void WvChEditInputMeter::setSignalLeds(bool left, bool right)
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

void WvChEditInputMeter::reset()
{
    for (WvMeterData* m : {m_preL, m_preR, m_postL, m_postR}) {
        m->setDecayFloor(WvMeterData::kSilence);
        m->reset();
    }
    setOverLeds(false, false);
    setSignalLeds(false, false);
}
