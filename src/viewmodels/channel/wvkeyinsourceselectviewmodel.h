#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKeyInSourceSelectView page, one object per screen: the
// key-in source of the channel's gate (dynamics 1) or compressor (dynamics 2).
class WvKeyInSourceSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool isDyn1 READ isDyn1 NOTIFY isDynXChanged)
    Q_PROPERTY(bool isDyn2 READ isDyn2 NOTIFY isDynXChanged)
public:
    WvKeyInSourceSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvKeyInSourceSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    void setupLedEncoder() override;

    bool isDyn1() const { return m_isDyn1; }
    bool isDyn2() const { return m_isDyn2; }

    Q_INVOKABLE void setToDyn1();
    Q_INVOKABLE void setToDyn2();
    // Channel id of the key-in source; 0xFFFF is the channel itself.
    Q_INVOKABLE int setTriggerSel(int value);

Q_SIGNALS:
    void isDynXChanged();

private:
    bool m_isDyn1 = false;
    bool m_isDyn2 = true;
};
