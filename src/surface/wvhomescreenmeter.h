#pragma once

#include <QObject>

class WvMeterData;

// One strip of the home screen (or the master): two level meters, the
// gain-reduction values and the over and signal LEDs.
class WvHomeScreenMeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* meterL READ meterLObject CONSTANT)
    Q_PROPERTY(QObject* meterR READ meterRObject CONSTANT)
    Q_PROPERTY(double gateGR READ gateGR WRITE setGateGR NOTIFY gateGRChanged)
    Q_PROPERTY(double compGR READ compGR WRITE setCompGR NOTIFY compGRChanged)
    Q_PROPERTY(bool overLedL READ overLedL NOTIFY overLedLChanged)
    Q_PROPERTY(bool overLedR READ overLedR NOTIFY overLedRChanged)
    Q_PROPERTY(bool signalLedL READ signalLedL NOTIFY signalLedLChanged)
    Q_PROPERTY(bool signalLedR READ signalLedR NOTIFY signalLedRChanged)
public:
    explicit WvHomeScreenMeter(QObject* parent = nullptr);

    WvMeterData* meterL() const { return m_meterL; }
    WvMeterData* meterR() const { return m_meterR; }
    double gateGR() const { return m_gateGR; }
    double compGR() const { return m_compGR; }
    bool overLedL() const { return m_overLedL; }
    bool overLedR() const { return m_overLedR; }
    bool signalLedL() const { return m_signalLedL; }
    bool signalLedR() const { return m_signalLedR; }

    void setLevels(double left, double right, qint64 intervalMs);
    void setOverLoadReal(bool left, bool right);
    void setOverLeds(bool left, bool right);
    void setSignalLeds(bool left, bool right);
    void setGateGR(double db);
    void setCompGR(double db);
    void updateHold(qint64 now, int holdTime);
    void clearPeak();
    void clearOverLoad();

Q_SIGNALS:
    void gateGRChanged(double value);
    void compGRChanged(double value);
    void overLedLChanged(bool on);
    void overLedRChanged(bool on);
    void signalLedLChanged(bool on);
    void signalLedRChanged(bool on);

private:
    QObject* meterLObject() const;
    QObject* meterRObject() const;

    WvMeterData* m_meterL;
    WvMeterData* m_meterR;
    double m_gateGR = 0.0;
    double m_compGR = 0.0;
    bool m_overLedL = false;
    bool m_overLedR = false;
    bool m_signalLedL = false;
    bool m_signalLedR = false;
};
