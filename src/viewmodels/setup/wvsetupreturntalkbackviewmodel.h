#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSetupReturnTalkbackView page, one object per screen.
class WvSetupReturnTalkbackViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSetupReturnTalkbackViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSetupReturnTalkbackViewModel() override;

    void onActivated() override;
    void onDeactivated() override;

    // Return talkback on or off (the target id 0x1F00). 0.
    Q_INVOKABLE int setReturnTalkBackSwitch(bool sw);
    // 0x1F10/11 monitors, 0x1F20 external, 0x1F30 solo; -1 and nothing sent for another id.
    Q_INVOKABLE int setTargetAssign(ushort chId, bool assign);

    // value detents of encoder index with the encoder pushed: 1 dB each.
    Q_INVOKABLE void handleEncoderEvent_public(int index, int value);
    void handleEncoderEvent(int index, bool fine, int value) override;
};
