#pragma once

#include "view/wvviewmodelbase.h"

// View model of a channel's audio-follow-video settings: master and channel
// enable, test, on/off levels and the four times; one object per screen.
class WvAfvSettingViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvAfvSettingViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvAfvSettingViewModel() override;

    void setupLedEncoder() override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    bool isSupportedChannelType(int channelType) override;
    void refreshLedEncoder() override;

    Q_INVOKABLE void setAfvMasterEnable(bool onOff);
    Q_INVOKABLE int setAfvModuleEnable(bool onOff);
    Q_INVOKABLE int setAfvModuleTest(bool onOff);
    Q_INVOKABLE void setLevelToZero(int dataType);
    // The panel's entry: value is the typed value minus the current one.
    Q_INVOKABLE void handleEncoderEvent_public(int index, int value);

    void stepLevel(int did, bool fine, int delta);
    void stepTime(int did, bool fine, int delta);

private:
    void updateLedEncoder();
    int enableModule(int chid, bool onOff);

    // Raised while the panel's entry runs: its steps have no detents.
    bool m_fromPanel = false;
};
