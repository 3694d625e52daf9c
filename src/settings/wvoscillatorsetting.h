#pragma once

#include <QObject>

class WvOscillatorSetting : public QObject
{
    Q_OBJECT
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
};
