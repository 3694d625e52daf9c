#pragma once

#include "surface/wvmeterleds.h"

class WvMeterData;

// One strip of the home screen (or the master): two level meters, the
// gain-reduction values and the over and signal LEDs.
class WvHomeScreenMeter : public WvMeterLeds
{
    Q_OBJECT
    Q_PROPERTY(QObject* meterL READ meterLObject CONSTANT)
    Q_PROPERTY(QObject* meterR READ meterRObject CONSTANT)
    Q_PROPERTY(double gateGR READ gateGR WRITE setGateGR NOTIFY gateGRChanged)
    Q_PROPERTY(double compGR READ compGR WRITE setCompGR NOTIFY compGRChanged)
public:
    explicit WvHomeScreenMeter(QObject* parent = nullptr);

    WvMeterData* meterL() const { return m_meterL; }
    WvMeterData* meterR() const { return m_meterR; }
    double gateGR() const { return m_gateGR; }
    double compGR() const { return m_compGR; }

    void setLevels(double left, double right, qint64 intervalMs);
    void setOverLoadReal(bool left, bool right);
    void setGateGR(double db);
    void setCompGR(double db);
    void updateHold(qint64 now, int holdTime);
    void clearPeak();
    void clearOverLoad();

Q_SIGNALS:
    void gateGRChanged(double value);
    void compGRChanged(double value);

private:
    QObject* meterLObject() const;
    QObject* meterRObject() const;

    WvMeterData* m_meterL;
    WvMeterData* m_meterR;
    double m_gateGR = 0.0;
    double m_compGR = 0.0;
};
