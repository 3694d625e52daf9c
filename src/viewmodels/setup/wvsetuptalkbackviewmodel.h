#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSetupTalkbackView page, one object per screen.
class WvSetupTalkbackViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSetupTalkbackViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSetupTalkbackViewModel() override;

    void onActivated() override;
    void onDeactivated() override;

    // Talkback on or off: stored in the talkback settings and written to the console. 0.
    Q_INVOKABLE int setTalkBackSwitch(bool sw);
    // Index -1 takes the target by id (0x0F00 selected, 0x0F10/11 monitors, 0x0F20/21
    // externals); else entry `index` of the MIX/MAIN list. -1 and nothing sent when refused.
    Q_INVOKABLE int setTargetAssign(int index, ushort chId, bool assign);

    // Entry-panel setters: kept within range, stored and written when the value changes.
    Q_INVOKABLE void setTalkBackDigitalTrim_public(int value);
    Q_INVOKABLE void setTargetDimmerLevel_public(int value);
    Q_INVOKABLE void setMonitor1DimmerLevel_public(int value);
    Q_INVOKABLE void setMonitor2DimmerLevel_public(int value);
    Q_INVOKABLE void setVolumeExt1_public(int value);
    Q_INVOKABLE void setVolumeExt2_public(int value);
    // Moves the talkback input's preamp gain (a local analog input) by delta dB within 12-66.
    Q_INVOKABLE void setAnalogGain_public_delta(int delta);
    // Encoders 0-7 of the page: gain, trim, the three dimmers, the two external levels.
    void handleEncoderEvent(int index, bool fine, int value) override;
};
