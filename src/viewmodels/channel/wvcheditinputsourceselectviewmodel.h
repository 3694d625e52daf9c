#pragma once

#include "wvrouterselectviewmodelbase.h"

// View model of the KEditInputSourceView page, one object per screen: the A or
// B source of the channel's left or right input.
class WvChEditInputSourceSelectViewModel : public WvRouterSelectViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool isSelectR READ isSelectR WRITE setIsSelectR NOTIFY isSelectRChanged)
    Q_PROPERTY(bool isSelectA READ isSelectA WRITE setIsSelectA NOTIFY isSelectAChanged)
public:
    WvChEditInputSourceSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditInputSourceSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    void onActivated() override;

    bool isSelectR() const { return m_isSelectR; }
    void setIsSelectR(bool value);
    bool isSelectA() const { return m_isSelectA; }
    void setIsSelectA(bool value);

    Q_INVOKABLE int setInputSource(int inputSource, bool isRch = false);
    Q_INVOKABLE int setInputBSource(int inputSource, bool isRch);

Q_SIGNALS:
    void isSelectRChanged();
    void isSelectAChanged();

private:
    bool m_isSelectR = false;
    bool m_isSelectA = true;
};
