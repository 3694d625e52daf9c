#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditOutputView page, one object per screen: a bus's output
// ports (keeping other channels' stereo pairs whole), batch assignment, phase
// and the port whose label is edited.
class WvChEditOutputViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool show8chBlockPopup READ show8chBlockPopup WRITE setShow8chBlockPopup NOTIFY
                   show8chBlockPopupChanged)
    Q_PROPERTY(bool show16chBlockPopup READ show16chBlockPopup WRITE setShow16chBlockPopup NOTIFY
                   show16chBlockPopupChanged)
    Q_PROPERTY(bool showBatchPopup READ showBatchPopup WRITE setShowBatchPopup NOTIFY showBatchPopupChanged)
public:
    WvChEditOutputViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditOutputViewModel() override;

    void setChannelId(int chid) override;
    void onActivated() override;
    void onDeactivated() override;
    void setupLedEncoder() override;
    void handleEncoderEvent(int index, bool fine, int value) override;
    bool isSupportedChannelType(int channelType) override;
    void refreshLedEncoder() override;

    bool show8chBlockPopup() const { return m_show8chBlockPopup; }
    void setShow8chBlockPopup(bool show);
    bool show16chBlockPopup() const { return m_show16chBlockPopup; }
    void setShow16chBlockPopup(bool show);
    bool showBatchPopup() const { return m_showBatchPopup; }
    void setShowBatchPopup(bool show);

    Q_INVOKABLE int setRouterAssign(int routerOut, int routerIn);
    Q_INVOKABLE int setBatchOutputTerminal(int chid, int chCount, int outputTerminal, int outputTerminalCount);
    Q_INVOKABLE int setPhaseSw(bool left, bool enable);
    Q_INVOKABLE int setSelectPortForLabel(int routerOut);
    Q_INVOKABLE int updateLedEncoder(bool force = false);

    // The channel that owns a router input; -1 for none.
    static int channelOfRouterIn(int routerIn);

Q_SIGNALS:
    void show8chBlockPopupChanged(bool show);
    void show16chBlockPopupChanged(bool show);
    void showBatchPopupChanged(bool show);
    void moveTumbler(int index, bool isFine, int value);

private:
    bool startsLinkedPair(int routerOut);
    void setFlag(bool& field, bool value, void (WvChEditOutputViewModel::*signal)(bool));

    bool m_show8chBlockPopup = false;
    bool m_show16chBlockPopup = false;
    bool m_showBatchPopup = false;
};
