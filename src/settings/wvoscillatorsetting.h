#pragma once

#include <QList>
#include <QObject>

class WvOscillatorSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool sw READ sw WRITE setSw NOTIFY swChanged)
    Q_PROPERTY(int signalType READ signalType WRITE setSignalType NOTIFY signalTypeChanged)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(int freq READ freq WRITE setFreq NOTIFY freqChanged)
    Q_PROPERTY(QList<bool> assign READ assign NOTIFY assignChanged)
public:
    enum SignalType {
        KTYPE_SINE_WAVE = 0,
        KTYPE_PINK_NOISE = 1,
        KTYPE_WHITE_NOISE = 2,
        KTYPE_NUM = 3,
    };
    Q_ENUM(SignalType)

    explicit WvOscillatorSetting(QObject* parent = nullptr);
    ~WvOscillatorSetting() override;

    bool sw() const { return m_sw; }
    void setSw(bool value);
    int signalType() const { return m_signalType; }
    void setSignalType(int value);
    int freq() const { return m_freq; }
    void setFreq(int value);

    static constexpr int kLevelMin = -36;
    static constexpr int kLevelMax = 0;
    int level() const { return m_level; }
    // -36..0; other levels are refused.
    void setLevel(int value);

    QList<bool> assign() const { return m_assign; }
    // Element 0-23; others are refused (-1).
    int setAssignAt(int index, bool value);

Q_SIGNALS:
    void assignChanged();
    void swChanged();
    void levelChanged();
    void signalTypeChanged();
    void freqChanged();

private:
    bool m_sw = false;
    int m_signalType = 0;
    int m_freq = 0;
    int m_level = 0;
    QList<bool> m_assign = QList<bool>(24, false);
};
