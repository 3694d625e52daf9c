#pragma once

#include <QObject>

class WvMeterData;

// The meters of one channel-edit tab of a screen: pre and post levels, with
// the over and signal LEDs of the input and overview tabs.
class WvChEditInputMeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* preMeterL READ preMeterLObject CONSTANT)
    Q_PROPERTY(QObject* preMeterR READ preMeterRObject CONSTANT)
    Q_PROPERTY(QObject* postMeterL READ postMeterLObject CONSTANT)
    Q_PROPERTY(QObject* postMeterR READ postMeterRObject CONSTANT)
    Q_PROPERTY(bool overLedL READ overLedL NOTIFY overLedLChanged)
    Q_PROPERTY(bool overLedR READ overLedR NOTIFY overLedRChanged)
    Q_PROPERTY(bool signalLedL READ signalLedL NOTIFY signalLedLChanged)
    Q_PROPERTY(bool signalLedR READ signalLedR NOTIFY signalLedRChanged)
public:
    explicit WvChEditInputMeter(QObject* parent = nullptr);

    WvMeterData* preMeterL() const { return m_preMeterL; }
    WvMeterData* preMeterR() const { return m_preMeterR; }
    WvMeterData* postMeterL() const { return m_postMeterL; }
    WvMeterData* postMeterR() const { return m_postMeterR; }
    bool overLedL() const { return m_overLedL; }
    bool overLedR() const { return m_overLedR; }
    bool signalLedL() const { return m_signalLedL; }
    bool signalLedR() const { return m_signalLedR; }

    void setPreLevels(double left, double right, qint64 intervalMs);
    void setPostLevels(double left, double right, qint64 intervalMs);
    void setPreOverLoadReal(bool left, bool right);
    void setPostOverLoadReal(bool left, bool right);
    void setOverLeds(bool left, bool right);
    void setSignalLeds(bool left, bool right);

    virtual void updateHold(qint64 now, int holdTime);
    virtual void clearPeak();
    virtual void clearOverLoad();
    // Levels and peaks to -100 dB, overloads and LEDs off.
    virtual void reset();

Q_SIGNALS:
    void overLedLChanged(bool value);
    void overLedRChanged(bool value);
    void signalLedLChanged(bool value);
    void signalLedRChanged(bool value);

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
    bool m_overLedL = false;
    bool m_overLedR = false;
    bool m_signalLedL = false;
    bool m_signalLedR = false;
};
