#pragma once

#include <QObject>

// Meter data of the console screens.
class WvMeterManager : public QObject
{
    Q_OBJECT
public:
    explicit WvMeterManager(QObject* parent = nullptr);
    ~WvMeterManager() override;

    // Channel-edit input/EQ/GEQ meters, the overview meter and the dynamics
    // meters of one screen.
    void resetInputMeters(int screenId);
    void resetOverviewMeter(int screenId);
    void resetDynMeters(int screenId);
};
