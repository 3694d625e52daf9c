#pragma once

#include "wvrouterselectviewmodelbase.h"

// View model of the KDirectOutTerminalSelectView page, one object per screen; direct out: a channel's direct out onto an output port.
class WvDirectOutTerminalSelectViewModel : public WvRouterSelectViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool requestR READ requestR WRITE setRequestR NOTIFY requestRChanged)
public:
    WvDirectOutTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvDirectOutTerminalSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    void setupLedEncoder() override;

    bool requestR() const { return m_requestR; }
    void setRequestR(bool value);

    Q_INVOKABLE int setRouterAssign(int routerOut, int routerIn);

Q_SIGNALS:
    void requestRChanged();

private:
    bool m_requestR = false;
};
