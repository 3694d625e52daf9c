#pragma once

#include "view/wvviewmodelbase.h"

// View model of the dynamics-1 tab (gate, expander, de-esser with a key-in
// filter) of a CH channel, one object per screen.
class WvChEditGateViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool keyInFilterSelected READ keyInFilterSelected WRITE setKeyInFilterSelected NOTIFY
                   keyInFilterSelectedChanged)
    Q_PROPERTY(bool qFilterVisible READ qFilterVisible WRITE setQFilterVisible NOTIFY qFilterVisibleChanged)
public:
    WvChEditGateViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditGateViewModel() override;

    int dynType() const { return m_dynType; }
    bool keyInFilterSelected() const { return m_keyInFilterSelected; }
    void setKeyInFilterSelected(bool selected);
    bool qFilterVisible() const { return m_qFilterVisible; }
    void setQFilterVisible(bool visible);

    void setChannelId(int chid) override;
    void onActivated() override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    bool isSupportedChannelType(int channelType) override;
    void refreshLedEncoder() override;

    // Screen.
    Q_INVOKABLE void setDyn1Sw(bool sw);
    Q_INVOKABLE int setDyn1Type(int type);
    Q_INVOKABLE void onDynTypeChanged(int dynType);
    Q_INVOKABLE int changeThreshold(int type, int delta);
    Q_INVOKABLE void changeGateRange(int range);
    Q_INVOKABLE void setExpanderRatioIndex(int index);
    Q_INVOKABLE void setKeyInFilterType(int type);
    Q_INVOKABLE void setKeyInFilterSw(bool sw);
    Q_INVOKABLE void setDeEsserCenterFreqAbsolute(int value);
    Q_INVOKABLE void setDeEsserThresholdAbsolute(int value);
    Q_INVOKABLE void setDeEsserCenterQ(int delta);

    // Parameter-entry panel.
    Q_INVOKABLE void setThreshold_public(int type, int value);
    Q_INVOKABLE void setGateRange_public(int arg_value);
    Q_INVOKABLE void setExpanderRatio_public(int arg_value);
    Q_INVOKABLE void setAttackTime_public(int type, int value);
    Q_INVOKABLE void setGateHoldTime_public(int arg_value);
    Q_INVOKABLE void setGateDecayTime_public(int arg_value);
    Q_INVOKABLE void setExpanderReleaseTime_public(int arg_value);
    Q_INVOKABLE void setDeEsserCenterFreq_public(int arg_value);
    Q_INVOKABLE void setDeEsserCenterQ_public(int arg_value);
    Q_INVOKABLE void handleEncoderEvent_public(int index, int value);

    void stepThreshold(int type, int delta);
    void stepExpanderRatio(int delta);

Q_SIGNALS:
    void keyInFilterSelectedChanged(bool selected);
    void qFilterVisibleChanged(bool visible);

private:
    void readDynType();
    void updateLedEncoder(bool force);

    int m_dynType = 0;
    bool m_keyInFilterSelected = false;
    bool m_qFilterVisible = false;
};
