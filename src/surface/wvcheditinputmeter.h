#pragma once

#include "surface/wvmeterleds.h"

class WvMeterData;

// The meters of one channel-edit tab of a screen: pre and post levels, with
// the over and signal LEDs of the input and overview tabs.
class WvChEditInputMeter : public WvMeterLeds
{
    Q_OBJECT
    Q_PROPERTY(QObject* preMeterL READ preMeterLObject CONSTANT)
    Q_PROPERTY(QObject* preMeterR READ preMeterRObject CONSTANT)
    Q_PROPERTY(QObject* postMeterL READ postMeterLObject CONSTANT)
    Q_PROPERTY(QObject* postMeterR READ postMeterRObject CONSTANT)
public:
    explicit WvChEditInputMeter(QObject* parent = nullptr);

    WvMeterData* preMeterL() const { return m_preMeterL; }
    WvMeterData* preMeterR() const { return m_preMeterR; }
    WvMeterData* postMeterL() const { return m_postMeterL; }
    WvMeterData* postMeterR() const { return m_postMeterR; }

    void setPreLevels(double left, double right, qint64 intervalMs);
    void setPostLevels(double left, double right, qint64 intervalMs);
    void setPreOverLoadReal(bool left, bool right);
    void setPostOverLoadReal(bool left, bool right);

    virtual void updateHold(qint64 now, int holdTime);
    virtual void clearPeak();
    virtual void clearOverLoad();
    // Levels and peaks to -100 dB, overloads and LEDs off.
    virtual void reset();

protected:
    void resetInputPart();

private:
    QObject* preMeterLObject() const;
    QObject* preMeterRObject() const;
    QObject* postMeterLObject() const;
    QObject* postMeterRObject() const;

    WvMeterData* m_preMeterL;
    WvMeterData* m_preMeterR;
    WvMeterData* m_postMeterL;
    WvMeterData* m_postMeterR;
};
