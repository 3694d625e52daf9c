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

    // Talkback on or off: stored in the talkback settings and written to the console.
    Q_INVOKABLE void setTalkBackSwitch(bool on);
};
