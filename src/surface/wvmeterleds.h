#pragma once

#include <QObject>

// The over and signal LEDs, left and right, that a meter block shows beside
// its level meters.
class WvMeterLeds : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool overLedL READ overLedL NOTIFY overLedLChanged)
    Q_PROPERTY(bool overLedR READ overLedR NOTIFY overLedRChanged)
    Q_PROPERTY(bool signalLedL READ signalLedL NOTIFY signalLedLChanged)
    Q_PROPERTY(bool signalLedR READ signalLedR NOTIFY signalLedRChanged)
public:
    using QObject::QObject;

    bool overLedL() const { return m_overLedL; }
    bool overLedR() const { return m_overLedR; }
    bool signalLedL() const { return m_signalLedL; }
    bool signalLedR() const { return m_signalLedR; }

    void setOverLeds(bool left, bool right);
    void setSignalLeds(bool left, bool right);

Q_SIGNALS:
    void overLedLChanged(bool on);
    void overLedRChanged(bool on);
    void signalLedLChanged(bool on);
    void signalLedRChanged(bool on);

private:
    bool m_overLedL = false;
    bool m_overLedR = false;
    bool m_signalLedL = false;
    bool m_signalLedR = false;
};
