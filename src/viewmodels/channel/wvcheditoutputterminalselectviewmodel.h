#pragma once

#include "wvrouterselectviewmodelbase.h"

// View model of the KEditOutputTerminalView page, one object per screen; output terminal: a bus output onto an output port.
class WvChEditOutputTerminalSelectViewModel : public WvRouterSelectViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int requestShowRouterOut READ requestShowRouterOut WRITE setRequestShowRouterOut NOTIFY
                   requestShowRouterOutChanged)
    Q_PROPERTY(bool requestR READ requestR WRITE setRequestR NOTIFY requestRChanged)
public:
    WvChEditOutputTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditOutputTerminalSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    void setupLedEncoder() override;

    int requestShowRouterOut() const { return m_requestShowRouterOut; }
    void setRequestShowRouterOut(int value);
    bool requestR() const { return m_requestR; }
    void setRequestR(bool value);

    Q_INVOKABLE int setRouterAssign(int routerOut, int routerIn);

Q_SIGNALS:
    void requestShowRouterOutChanged();
    void requestRChanged();

private:
    int m_requestShowRouterOut = 0;
    bool m_requestR = false;
};
