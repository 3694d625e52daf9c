#pragma once

#include "view/wvviewmodelbase.h"

// View model of the send/pan tab: sends to the 22 mixes (rows 0-2), to the
// four effects and the bottom row (row 3), pan, image, mono and the MAIN L/R
// assignment; one object per screen.
class WvChEditSendPanViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int selectedSection READ selectedSection WRITE setSelectedSection NOTIFY selectedSectionChanged)
    Q_PROPERTY(int selectedItemIndex READ selectedItemIndex WRITE setSelectedItemIndex NOTIFY
                   selectedItemIndexChanged)
    Q_PROPERTY(QList<bool> encoder READ encoder WRITE setEncoder NOTIFY encoderChanged)
    Q_PROPERTY(bool prePostSetting READ prePostSetting WRITE setPrePostSetting NOTIFY prePostSettingChanged)
public:
    static constexpr int kPositions = 32;

    WvChEditSendPanViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditSendPanViewModel() override;

    int selectedSection() const { return m_selectedSection; }
    Q_INVOKABLE void setSelectedSection(int section);
    int selectedItemIndex() const { return m_selectedItemIndex; }
    Q_INVOKABLE void setSelectedItemIndex(int index);
    QList<bool> encoder() const { return m_encoder; }
    void setEncoder(const QList<bool>& encoder);
    bool prePostSetting() const { return m_prePostSetting; }
    void setPrePostSetting(bool prepost);

    void setChannelId(int chid) override;
    void onActivated() override;
    void applyViewParams(QList<QVariant> param) override;
    void onViewChanging(int nextViewType) override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    bool isSupportedChannelType(int channelType) override;
    void refreshLedEncoder() override;

    // Screen. -1: a value could not be read; -2: the change would feed a bus into itself.
    Q_INVOKABLE int setSendSw(int did, bool send);
    Q_INVOKABLE void setPrePost(int did, bool pre);
    Q_INVOKABLE void setMonoSw(int monoSw);
    Q_INVOKABLE int setMainLRAssign(int on);
    Q_INVOKABLE void setSendLevelToZero(int chid, int index);
    Q_INVOKABLE void setSendPanToCenter(int chid, int index);

    // Parameter-entry panel.
    Q_INVOKABLE void handleSection0Send_public(int index, int arg_value);
    Q_INVOKABLE void handleSection0Pan_public(int index, int arg_value);
    Q_INVOKABLE void handleSection3EncoderEvent_public(int index, int arg_value);

    void selectItem(int n);
    void stepSendLevel(int did, bool fine, int delta);
    void stepSendPan(int did, int delta);

Q_SIGNALS:
    void selectedSectionChanged(int section);
    void selectedItemIndexChanged(int index);
    void encoderChanged(QList<bool> encoder);
    void prePostSettingChanged(bool prepost);

private:
    int channelType() const;
    bool isLeftOfMixPair(int mix) const;
    bool isRightOfMixPair(int mix) const;
    bool panFollowsChannel(int mix) const;
    void updateLedEncoder(bool force);
    void mixSendEncoder(int index, int position, bool fine, int delta);
    void row3Encoder(int index, bool fine, int delta);

    int m_selectedSection = 0;
    int m_selectedItemIndex = -1;
    QList<bool> m_encoder;
    bool m_prePostSetting = false;
};
