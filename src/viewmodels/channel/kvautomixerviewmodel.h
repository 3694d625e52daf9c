#pragma once

#include "view/wvviewmodelbase.h"

class KvAutoMixer;

// View model of the KAutoMixerView page, one object per screen. The encoders
// drive either eight channel weights or the four groups' band-pass filter and
// release time.
class KvAutoMixerViewModel : public WvViewModelBase
{
    Q_OBJECT
    // Channel on encoder 0 of the weight row: 0 (CH 1-8) or 8 (CH 9-16).
    Q_PROPERTY(int autoMixerIndexOffset READ autoMixerIndexOffset WRITE setAutoMixerIndexOffset NOTIFY
                   autoMixerIndexOffsetChanged)
    Q_PROPERTY(bool isWeightEncoder READ isWeightEncoder WRITE setIsWeightEncoder NOTIFY isWeightEncoderChanged)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
public:
    static constexpr int kChannels = 16;
    static constexpr int kBpfMax = 60;
    static constexpr int kReleaseMax = 69;

    KvAutoMixerViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvAutoMixerViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
    void applyViewParams(QList<QVariant> param) override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    void refreshLedEncoder() override;

    int autoMixerIndexOffset() const { return m_offset; }
    void setAutoMixerIndexOffset(int offset);
    bool isWeightEncoder() const { return m_isWeightEncoder; }
    void setIsWeightEncoder(bool on);
    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index);

    Q_INVOKABLE void setAutoMixerOn(bool isOn);
    // Priorities are not sent while priority inhibit is on. Groups 0-3 and
    // channels 0-15; others change nothing.
    Q_INVOKABLE void setTopPriorityOn(bool isOn);
    Q_INVOKABLE void setTopPriorityGroup(int group);
    Q_INVOKABLE void setGroupPriorityOn(int index, bool isOn);
    Q_INVOKABLE void setGroupBpfOn(int index, bool isOn);
    Q_INVOKABLE void setGroupOn(int index, bool isOn);
    Q_INVOKABLE void setChGroup(int index, int offOrGroup);
    Q_INVOKABLE void setChPriority(int index, bool isOn);
    Q_INVOKABLE void execReset();
    Q_INVOKABLE void displayLeftScreen();
    Q_INVOKABLE void displayRightScreen();
    Q_INVOKABLE void updateLedEncoder(bool force = false);
    Q_INVOKABLE void handleEncoderEvent_public(int arg_index, int arg_value);

Q_SIGNALS:
    void autoMixerIndexOffsetChanged();
    void isWeightEncoderChanged();
    void tabIndexChanged();

private:
    KvAutoMixer* mixer() const;
    void send(int did, int index, int value);

    int m_offset = 8;
    bool m_isWeightEncoder = true;
    int m_tabIndex = 0;
};
