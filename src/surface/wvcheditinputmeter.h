#pragma once

#include <QObject>

class WvMeterData;

// The meters of one channel-edit tab of a screen: pre and post levels, with
// the over and signal LEDs of the input tab.
class WvChEditInputMeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* preL READ preLObject CONSTANT)
    Q_PROPERTY(QObject* preR READ preRObject CONSTANT)
    Q_PROPERTY(QObject* postL READ postLObject CONSTANT)
    Q_PROPERTY(QObject* postR READ postRObject CONSTANT)
    Q_PROPERTY(bool overLedL READ overLedL NOTIFY overLedLChanged)
    Q_PROPERTY(bool overLedR READ overLedR NOTIFY overLedRChanged)
    Q_PROPERTY(bool signalLedL READ signalLedL NOTIFY signalLedLChanged)
    Q_PROPERTY(bool signalLedR READ signalLedR NOTIFY signalLedRChanged)
public:
    explicit WvChEditInputMeter(QObject* parent = nullptr);

    WvMeterData* preL() const { return m_preL; }
    WvMeterData* preR() const { return m_preR; }
    WvMeterData* postL() const { return m_postL; }
    WvMeterData* postR() const { return m_postR; }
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
    virtual void reset();

Q_SIGNALS:
    void overLedLChanged(bool on);
    void overLedRChanged(bool on);
    void signalLedLChanged(bool on);
    void signalLedRChanged(bool on);

private:
    QObject* preLObject() const;
    QObject* preRObject() const;
    QObject* postLObject() const;
    QObject* postRObject() const;

    WvMeterData* m_preL;
    WvMeterData* m_preR;
    WvMeterData* m_postL;
    WvMeterData* m_postR;
    bool m_overLedL = false;
    bool m_overLedR = false;
    bool m_signalLedL = false;
    bool m_signalLedR = false;
};
