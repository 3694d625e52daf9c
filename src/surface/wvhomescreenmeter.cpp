#include "wvhomescreenmeter.h"

#include "surface/wvmeterdata.h"

WvHomeScreenMeter::WvHomeScreenMeter(QObject* parent)
    : WvMeterLeds(parent)
    , m_meterL(new WvMeterData(this))
    , m_meterR(new WvMeterData(this))
{
}

QObject* WvHomeScreenMeter::meterLObject() const
{
    return m_meterL;
}

QObject* WvHomeScreenMeter::meterRObject() const
{
    return m_meterR;
}

void WvHomeScreenMeter::setLevels(double left, double right, qint64 intervalMs)
{
    m_meterL->feedLevel(left, intervalMs);
    m_meterR->feedLevel(right, intervalMs);
}

void WvHomeScreenMeter::setGateGR(double db)
{
    if (m_gateGR == db)
        return;
    m_gateGR = db;
    Q_EMIT gateGRChanged(db);
}

void WvHomeScreenMeter::setCompGR(double db)
{
    if (m_compGR == db)
        return;
    m_compGR = db;
    Q_EMIT compGRChanged(db);
}

void WvHomeScreenMeter::setOverLoadReal(bool left, bool right)
{
    m_meterL->setOverLoadReal(left);
    m_meterR->setOverLoadReal(right);
}

void WvHomeScreenMeter::updateHold(qint64 now, int holdTime)
{
    m_meterL->updateHold(now, holdTime);
    m_meterR->updateHold(now, holdTime);
}

void WvHomeScreenMeter::clearPeak()
{
    m_meterL->clearPeak();
    m_meterR->clearPeak();
}

void WvHomeScreenMeter::clearOverLoad()
{
    m_meterL->clearOverLoad();
    m_meterR->clearOverLoad();
}
