#pragma once

#include <QObject>

class WvOscillatorSetting : public QObject
{
    Q_OBJECT
public:
    explicit WvOscillatorSetting(QObject* parent = nullptr);
    ~WvOscillatorSetting() override;
};
