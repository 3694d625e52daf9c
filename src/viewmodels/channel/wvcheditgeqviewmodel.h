#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditGEqView page, one object per screen: the 31-band
// graphic EQ of a mix bus or MAIN L/R, its band pages on the encoders, the
// application analyser, and GEQ fader control, where one screen at a time puts
// the console faders on the band gains.
class WvChEditGEqViewModel : public WvViewModelBase
{
    Q_OBJECT
    // Band page 0-3 on the encoders: page k holds bands 8k..8k+7.
    Q_PROPERTY(int bandType READ bandType WRITE setBandType NOTIFY bandTypeChanged)
    // Band range on the faders under fader control, shared by every screen: 0 lower, 3 upper.
    Q_PROPERTY(int faderCtrlBand READ faderCtrlBand WRITE setFaderCtrlBand NOTIFY faderCtrlBandChanged)
public:
    static constexpr int kBands = 31;

    WvChEditGEqViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditGEqViewModel() override;

    void setChannelId(int chid) override;
    void onDeactivated() override;
    void setupLedEncoder() override;
    void applyViewParams(QList<QVariant> param) override;
    void onViewChanging(int nextViewType) override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    void onFaderPosChanged(QList<WvFaderHandler::FaderInfo> list) override;
    bool isSupportedChannelType(int channelType) override;
    void refreshLedEncoder() override;

    int bandType() const { return m_bandType; }
    void setBandType(int bandType);
    int faderCtrlBand() const;
    void setFaderCtrlBand(int value);
    static int lastBandType();

    Q_INVOKABLE int setGEqSw(bool sw);
    Q_INVOKABLE int setGain(int index, int value, bool faderControl);
    Q_INVOKABLE int setGain(int index, int value);
    Q_INVOKABLE int flatAllGain();
    Q_INVOKABLE int setGEqFaderCtrl(bool sw);
    Q_INVOKABLE int setRtaSw(bool sw);
    Q_INVOKABLE void updateRtaRef();
    Q_INVOKABLE int faderIndexToBand(int index) const;
    Q_INVOKABLE void sendFaderPositions();
    Q_INVOKABLE int updateLedEncoder(bool force = false);

    // A band gain of `chid` changed: under this screen's fader control the
    // band's fader follows.
    void chackFaderMove(int chid, int band, int gain);

    // GEQ DID of a channel; 0xFFFF for one without a GEQ.
    static int geqDid(int chid);
    // Leaving a GEQ-related view for anything but the GEQ, the GEQ library or
    // the output module library ends GEQ fader control.
    static void endFaderControlUnlessGeqView(WvDataManager* data, int nextViewType);

Q_SIGNALS:
    void bandTypeChanged(int type);
    void faderCtrlBandChanged(int value);

private:
    bool holdsFaderControl() const;
    bool sixteenFaderModel() const;
    int bandFaders() const;
    int upperOffset() const;
    void applyPage(int page, bool remember);
    void stepGain(int band, int delta);
    void writeFader(int fader, int gain);
    void restartFaderModeGeqTimer();

    int m_bandType = 0;
};
