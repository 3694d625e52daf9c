#include "wvcheditdynmeter.h"

#include "surface/wvmeterdata.h"

WvChEditDynMeter::WvChEditDynMeter(QObject* parent)
    : WvChEditInputMeter(parent)
    , m_keyInMeterL(new WvMeterData(this))
    , m_keyInMeterR(new WvMeterData(this))
{
}

QObject* WvChEditDynMeter::keyInMeterLObject() const
{
    return m_keyInMeterL;
}

QObject* WvChEditDynMeter::keyInMeterRObject() const
{
    return m_keyInMeterR;
}

void WvChEditDynMeter::setKeyInLevels(double left, double right, qint64 intervalMs)
{
    m_keyInMeterL->feedLevel(left, intervalMs);
    m_keyInMeterR->feedLevel(right, intervalMs);
}

void WvChEditDynMeter::setKeyInOverLoadReal(bool left, bool right)
{
    m_keyInMeterL->setOverLoadReal(left);
    m_keyInMeterR->setOverLoadReal(right);
}

void WvChEditDynMeter::setGainReduction(double db)
{
    if (db > 10000.0 || db == m_gainReduction)
        return;
    m_gainReduction = db;
    Q_EMIT gainReductionChanged();
}

void WvChEditDynMeter::updateHold(qint64 now, int holdTime)
{
    WvChEditInputMeter::updateHold(now, holdTime);
    m_keyInMeterL->updateHold(now, holdTime);
    m_keyInMeterR->updateHold(now, holdTime);
}

void WvChEditDynMeter::clearPeak()
{
    WvChEditInputMeter::clearPeak();
    m_keyInMeterL->clearPeak();
    m_keyInMeterR->clearPeak();
}

void WvChEditDynMeter::clearOverLoad()
{
    WvChEditInputMeter::clearOverLoad();
    m_keyInMeterL->clearOverLoad();
    m_keyInMeterR->clearOverLoad();
}

void WvChEditDynMeter::reset()
{
    resetInputPart();
    m_keyInMeterL->reset();
    m_keyInMeterR->reset();
}
