#pragma once

#include <QObject>

// The console's 16-bit level word in dB: 0 is -100 (no signal), 0x7FFF full scale (0 dB).
double levelWordToDb(quint16 word);

// One level meter: rises at once, falls at 30 dB per second of the interval it is fed with.
class WvMeterData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(bool overLoadReal READ overLoadReal NOTIFY overLoadRealChanged)
public:
    static constexpr double kSilence = -100.0;

    explicit WvMeterData(QObject* parent = nullptr);

    double level() const { return m_level; }
    double rawLevel() const { return m_rawLevel; }
    double decayFloor() const { return m_decayFloor; }
    bool overLoadReal() const { return m_overLoadReal; }

    // elapsedMs -1 keeps a falling level where it is.
    void setLevel(double db, qint64 elapsedMs);
    // setLevel, then the value becomes the floor of the next fall.
    void feedLevel(double db, qint64 elapsedMs);
    void setDecayFloor(double db) { m_decayFloor = db; }
    void setOverLoadReal(bool on);
    // Back to -100 dB (always announced) with the overload cleared.
    void reset();

Q_SIGNALS:
    void levelChanged(double level);
    void overLoadRealChanged(bool overload);

private:
    double m_level = kSilence;
    double m_rawLevel = kSilence;
    double m_decayFloor = kSilence;
    bool m_overLoadReal = false;
};
