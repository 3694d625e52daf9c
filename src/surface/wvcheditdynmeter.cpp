#include "wvcheditdynmeter.h"

#include "surface/wvmeterdata.h"

WvChEditDynMeter::WvChEditDynMeter(QObject* parent)
    : WvChEditInputMeter(parent)
    , m_keyInL(new WvMeterData(this))
    , m_keyInR(new WvMeterData(this))
{
}

QObject* WvChEditDynMeter::keyInLObject() const
{
    return m_keyInL;
}

QObject* WvChEditDynMeter::keyInRObject() const
{
    return m_keyInR;
}

void WvChEditDynMeter::setKeyInLevels(double left, double right, qint64 intervalMs)
{
    m_keyInL->feedLevel(left, intervalMs);
    m_keyInR->feedLevel(right, intervalMs);
}

void WvChEditDynMeter::setKeyInOverLoadReal(bool left, bool right)
{
    m_keyInL->setOverLoadReal(left);
    m_keyInR->setOverLoadReal(right);
}

void WvChEditDynMeter::setGainReduction(double db)
{
    if (db > 10000.0 || db == m_gainReduction)
        return;
    m_gainReduction = db;
    Q_EMIT gainReductionChanged(db);
}

void WvChEditDynMeter::reset()
{
    WvChEditInputMeter::reset();
    for (WvMeterData* m : {m_keyInL, m_keyInR}) {
        m->setDecayFloor(WvMeterData::kSilence);
        m->reset();
    }
    setGainReduction(0.0);
}
