#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSetupMonitorView page, one object per screen.
// Each setter stores the value in the monitor settings and writes it to the console.
class WvSetupMonitorViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool showMonitorExclusivePopup READ showMonitorExclusivePopup WRITE setShowMonitorExclusivePopup NOTIFY
                   showMonitorExclusivePopupChanged)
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

    // The page shows its monitor-exclusive popup (delay, direct outs); the page sets it.
    bool showMonitorExclusivePopup() const { return m_showMonitorExclusivePopup; }
    void setShowMonitorExclusivePopup(bool show);

    // Entry-panel setters: each value is kept within its range, stored and written when it changes.
    Q_INVOKABLE void setDimmerLevel_public(int index, int value);
    Q_INVOKABLE void setVolumeLevel_public(int value);
    Q_INVOKABLE void setMonitorDirectOutVolume_public(int index, int value);
    Q_INVOKABLE void setDelayUnitMeter_public(double m);
    Q_INVOKABLE void setDelayUnitFeet_public(double ft);
    Q_INVOKABLE void setDelayUnitMsec_public(double ms);
    // Delay in tenths of meters or feet, to the nearest tenth.
    Q_INVOKABLE double msecToMeter(double ms) const;
    Q_INVOKABLE double msecToFeet(double ms) const;

    void handleEncoderEvent(int index, bool fine, int value) override;

Q_SIGNALS:
    void showMonitorExclusivePopupChanged();

private:
    void setDelayUs(int us);
    void sendPerMonitor(int index, int didMonitor1, int didMonitor2, bool value);

    bool m_showMonitorExclusivePopup = false;
};
