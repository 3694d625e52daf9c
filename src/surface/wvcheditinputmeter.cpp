#include "wvcheditinputmeter.h"

#include "surface/wvmeterdata.h"

WvChEditInputMeter::WvChEditInputMeter(QObject* parent)
    : WvMeterLeds(parent)
    , m_preMeterL(new WvMeterData(this))
    , m_preMeterR(new WvMeterData(this))
    , m_postMeterL(new WvMeterData(this))
    , m_postMeterR(new WvMeterData(this))
{
}

QObject* WvChEditInputMeter::preMeterLObject() const
{
    return m_preMeterL;
}

QObject* WvChEditInputMeter::preMeterRObject() const
{
    return m_preMeterR;
}

QObject* WvChEditInputMeter::postMeterLObject() const
{
    return m_postMeterL;
}

QObject* WvChEditInputMeter::postMeterRObject() const
{
    return m_postMeterR;
}

void WvChEditInputMeter::setPreLevels(double left, double right, qint64 intervalMs)
{
    m_preMeterL->feedLevel(left, intervalMs);
    m_preMeterR->feedLevel(right, intervalMs);
}

void WvChEditInputMeter::setPostLevels(double left, double right, qint64 intervalMs)
{
    m_postMeterL->feedLevel(left, intervalMs);
    m_postMeterR->feedLevel(right, intervalMs);
}

void WvChEditInputMeter::setPreOverLoadReal(bool left, bool right)
{
    m_preMeterL->setOverLoadReal(left);
    m_preMeterR->setOverLoadReal(right);
}

void WvChEditInputMeter::setPostOverLoadReal(bool left, bool right)
{
    m_postMeterL->setOverLoadReal(left);
    m_postMeterR->setOverLoadReal(right);
}

void WvChEditInputMeter::updateHold(qint64 now, int holdTime)
{
    for (WvMeterData* m : {m_preMeterL, m_preMeterR, m_postMeterL, m_postMeterR})
        m->updateHold(now, holdTime);
}

void WvChEditInputMeter::clearPeak()
{
    for (WvMeterData* m : {m_preMeterL, m_preMeterR, m_postMeterL, m_postMeterR})
        m->clearPeak();
}

void WvChEditInputMeter::clearOverLoad()
{
    for (WvMeterData* m : {m_preMeterL, m_preMeterR, m_postMeterL, m_postMeterR})
        m->clearOverLoad();
}

void WvChEditInputMeter::resetInputPart()
{
    for (WvMeterData* m : {m_preMeterL, m_preMeterR, m_postMeterL, m_postMeterR})
        m->reset();
    setOverLeds(false, false);
    setSignalLeds(false, false);
}

void WvChEditInputMeter::reset()
{
    resetInputPart();
}
