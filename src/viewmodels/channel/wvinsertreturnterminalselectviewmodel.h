#pragma once

#include "wvrouterselectviewmodelbase.h"

// View model of the KInsertReturnTerminalSelectView page, one object per screen:
// the router input feeding the channel's insert return.
class WvInsertReturnTerminalSelectViewModel : public WvRouterSelectViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool isSelectR READ isSelectR WRITE setIsSelectR NOTIFY isSelectRChanged)
public:
    WvInsertReturnTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvInsertReturnTerminalSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    void setupLedEncoder() override;

    bool isSelectR() const { return m_isSelectR; }
    void setIsSelectR(bool value);

    Q_INVOKABLE int setRouterAssign(int routerOut, int routerIn);
    // Puts the source now on the left (false) or right insert return to line level.
    Q_INVOKABLE int setToLine(bool lrToggle);

Q_SIGNALS:
    void isSelectRChanged();

private:
    bool m_isSelectR = false;
};
