#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSetupMonitorView page, one object per screen.
// Each setter stores the value in the monitor settings and writes it to the console.
class WvSetupMonitorViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSetupMonitorViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSetupMonitorViewModel() override;

    void onActivated() override;
    void onDeactivated() override;

    // Monitor index 0 or 1; another index is logged and changes nothing.
    // Switching a mute off is refused while the location holds it.
    Q_INVOKABLE void setMonitorMute(int index, bool isOn);
    Q_INVOKABLE void setMonitorFollow(int value);
    Q_INVOKABLE void setMonitorSelAdd(int index, bool isOn);
    Q_INVOKABLE void setPFLtoMonitor(int index, bool isOn);
    Q_INVOKABLE void setAFLtoMonitor(int index, bool isOn);
    Q_INVOKABLE void setMono(int index, bool mono);
    Q_INVOKABLE void setDimmer(int index, bool dimmer);
    Q_INVOKABLE void setExclusiveSelect(bool isOn);

private:
    void sendPerMonitor(int index, int didMonitor1, int didMonitor2, bool value);
};
