#pragma once

#include "wvcheditbatchpopupviewmodel.h"

// View model of the KEditOutputView page, one object per screen: a bus's output
// ports (keeping other channels' stereo pairs whole), batch assignment, phase
// and the port whose label is edited.
class WvChEditOutputViewModel : public WvChEditBatchPopupViewModel
{
    Q_OBJECT
public:
    WvChEditOutputViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditOutputViewModel() override;

    void onActivated() override;
    void setupLedEncoder() override;
    void handleEncoderEvent(int index, bool fine, int value) override;
    bool isSupportedChannelType(int channelType) override;

    Q_INVOKABLE int setRouterAssign(int routerOut, int routerIn);
    Q_INVOKABLE int setBatchOutputTerminal(int chid, int chCount, int outputTerminal, int outputTerminalCount);
    Q_INVOKABLE int setPhaseSw(bool left, bool enable);
    Q_INVOKABLE int setSelectPortForLabel(int routerOut);
    Q_INVOKABLE int updateLedEncoder(bool force = false) override;

    // The channel that owns a router input; -1 for none.
    static int channelOfRouterIn(int routerIn);

Q_SIGNALS:
    void moveTumbler(int index, bool isFine, int value);

private:
    bool startsLinkedPair(int routerOut);
};
