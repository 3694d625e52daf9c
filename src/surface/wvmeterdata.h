#pragma once

#include <QObject>

// The console's 16-bit level word in dB: 0 is -100 (no signal), 0x7FFF full scale (0 dB).
double levelWordToDb(quint16 word);

// One level meter: rises at once, falls at 30 dB per second of the interval it
// is fed with, holds its peak and its overload for the peak-hold time.
class WvMeterData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(double peak READ peak NOTIFY peakChanged)
    Q_PROPERTY(bool overLoad READ overLoad NOTIFY overLoadChanged)
    Q_PROPERTY(bool overLoadReal READ overLoadReal NOTIFY overLoadRealChanged)
public:
    static constexpr double kSilence = -100.0;
    // Peak-hold times: 0 off, 255 endless, else seconds.
    static constexpr int kHoldOff = 0;
    static constexpr int kHoldEndless = 255;

    explicit WvMeterData(QObject* parent = nullptr);

    double level() const { return m_level; }
    double rawLevel() const { return m_rawLevel; }
    double decayFloor() const { return m_decayFloor; }
    bool overLoadReal() const { return m_overLoadReal; }
    bool overLoad() const { return m_overLoad; }
    double peak() const { return m_peak; }
    qint64 peakTime() const { return m_peakTime; }
    qint64 overLoadTime() const { return m_overLoadTime; }

    // elapsedMs -1 keeps a falling level where it is.
    void setLevel(double db, qint64 elapsedMs);
    // setLevel, then the value becomes the floor of the next fall.
    void feedLevel(double db, qint64 elapsedMs);
    void setDecayFloor(double db) { m_decayFloor = db; }
    void setOverLoadReal(bool on);
    // Level and peak to -100 dB (the level always announced), both overloads cleared.
    void reset();
    void clearPeak();
    void clearOverLoad();
    // The 100 ms hold step: the peak, then the overload latch.
    void updateHold(qint64 now, int holdTime);
    void updatePeak(qint64 now, int holdTime);
    void updateOverLoadHold(qint64 now, int holdTime);

Q_SIGNALS:
    void levelChanged(double level);
    void peakChanged(double peak);
    void overLoadChanged(bool overload);
    void overLoadRealChanged(bool overload);

private:
    void setPeak(double db);
    void stampPeakTime(qint64 now);
    void setOverLoad(bool on);

    double m_level = kSilence;
    double m_rawLevel = kSilence;
    double m_decayFloor = kSilence;
    bool m_overLoadReal = false;
    bool m_overLoad = false;
    double m_peak = kSilence;
    qint64 m_peakTime = -1;
    qint64 m_overLoadTime = -1;
};
