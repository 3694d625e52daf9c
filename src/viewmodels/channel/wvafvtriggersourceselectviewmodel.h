#pragma once

#include "view/wvviewmodelbase.h"

// View model of the AFV trigger-source selector: the GPIO input or foot
// switch that drives the channel's audio-follow-video fade.
class WvAfvTriggerSourceSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    static constexpr int kNoPort = 255;

    WvAfvTriggerSourceSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvAfvTriggerSourceSelectViewModel() override;

    void setupLedEncoder() override;
    void refreshLedEncoder() override;

    // enable false deselects the current port; -1 without a module.
    Q_INVOKABLE int setTriggerSource(int triggerSource, bool enable);
};
