#pragma once

#include "wvrouterselectviewmodelbase.h"

// View model of the KInsertSendTerminalSelectView page, one object per screen; insert send: a channel's or bus's insert send onto an output port.
class WvInsertSendTerminalSelectViewModel : public WvRouterSelectViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool requestR READ requestR WRITE setRequestR NOTIFY requestRChanged)
public:
    WvInsertSendTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvInsertSendTerminalSelectViewModel() override;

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
