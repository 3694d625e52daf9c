#pragma once

#include "wvcheditbatchpopupviewmodel.h"

class WvInputSource;

// View model of the KEditInputView page, one object per screen: preamp gain of
// local and stage-box inputs, trim, pad, phantom, HPF, gang, link, A/B input and
// the two batch set-ups, with the screen's encoders and their LEDs.
class WvChEditInputViewModel : public WvChEditBatchPopupViewModel
{
    Q_OBJECT
    Q_PROPERTY(bool showDigitalTrimBatchPopup READ showDigitalTrimBatchPopup WRITE setShowDigitalTrimBatchPopup
                   NOTIFY showDigitalTrimBatchPopupChanged)
    Q_PROPERTY(bool showDigitalTrimBatchConfirmPopup READ showDigitalTrimBatchConfirmPopup WRITE
                   setShowDigitalTrimBatchConfirmPopup NOTIFY showDigitalTrimBatchConfirmPopupChanged)
    Q_PROPERTY(int digitalTrimBatchValue READ digitalTrimBatchValue WRITE setDigitalTrimBatchValue NOTIFY
                   digitalTrimBatchValueChanged)
    Q_PROPERTY(bool analogGainLVisible READ analogGainLVisible WRITE setAnalogGainLVisible NOTIFY
                   analogGainLVisibleChanged)
    Q_PROPERTY(bool analogGainRVisible READ analogGainRVisible WRITE setAnalogGainRVisible NOTIFY
                   analogGainRVisibleChanged)
    Q_PROPERTY(bool hpfFreqVisible READ hpfFreqVisible WRITE setHpfFreqVisible NOTIFY hpfFreqVisibleChanged)
public:
    WvChEditInputViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditInputViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
    void handleEncoderEvent(int index, bool fine, int value) override;
    bool isSupportedChannelType(int channelType) override;

    bool showDigitalTrimBatchPopup() const { return m_showDigitalTrimBatchPopup; }
    void setShowDigitalTrimBatchPopup(bool show);
    bool showDigitalTrimBatchConfirmPopup() const { return m_showDigitalTrimBatchConfirmPopup; }
    void setShowDigitalTrimBatchConfirmPopup(bool show);
    int digitalTrimBatchValue() const { return m_digitalTrimBatchValue; }
    void setDigitalTrimBatchValue(int value);
    bool analogGainLVisible() const { return m_analogGainLVisible; }
    void setAnalogGainLVisible(bool visible);
    bool analogGainRVisible() const { return m_analogGainRVisible; }
    void setAnalogGainRVisible(bool visible);
    bool hpfFreqVisible() const { return m_hpfFreqVisible; }
    void setHpfFreqVisible(bool visible);

    Q_INVOKABLE int setInputSource(int inputSource);
    Q_INVOKABLE int setBatchInputSource(int chid, int chCount, int inputSource, int inputSourceCount, bool isInputA);
    Q_INVOKABLE int setPhantomPower(bool enable);
    Q_INVOKABLE int setPhantomPowerL(bool enable);
    Q_INVOKABLE int setPhantomPowerR(bool enable);
    Q_INVOKABLE int setPad(bool enable);
    Q_INVOKABLE int setPadL(bool enable);
    Q_INVOKABLE int setPadR(bool enable);
    Q_INVOKABLE int setInstSw(bool enable);
    Q_INVOKABLE int setPhaseSw(bool left, bool enable);
    Q_INVOKABLE int setDid(int did, int value);
    Q_INVOKABLE int setDid(int chid, int did, int value);
    Q_INVOKABLE int setOscInput(bool enable);
    Q_INVOKABLE int setOscInputR(bool enable);
    Q_INVOKABLE int setGang(bool enable, ushort chid = 0xFFFF);
    Q_INVOKABLE int setBatchDigitalTrim(ushort chid, ushort chCount, int gain);
    Q_INVOKABLE int setAllDigitalTrim(int gain);
    Q_INVOKABLE int setStereoLink(ushort chid, bool link);
    Q_INVOKABLE int updateLedEncoder(bool force = false) override;
    Q_INVOKABLE int setInputAB(ushort chid, bool isA);
    Q_INVOKABLE int setAnalogGain_public_Delta(int delta);
    Q_INVOKABLE int setAnalogGainR_public_Delta(int delta);
    Q_INVOKABLE int setBatchDigitalTrim_public(int value);
    Q_INVOKABLE int setHpfFreq_public(int value);
    Q_INVOKABLE int handleEncoderEvent_public(int index, int value);

Q_SIGNALS:
    void showDigitalTrimBatchPopupChanged(bool show);
    void showDigitalTrimBatchConfirmPopupChanged(bool show);
    void digitalTrimBatchValueChanged(int value);
    void analogGainLVisibleChanged(bool visible);
    void analogGainRVisibleChanged(bool visible);
    void hpfFreqVisibleChanged(bool visible);
    void moveTumbler(int index, bool isFine, int value);

private:
    enum class Kind { Local, StageBox, Other };
    struct Side {
        WvInputSource* source = nullptr;
        int id = 0; // channel id the stage-box calls address
    };

    bool isStIn() const;
    bool isCh() const;
    Side leftSide() const;
    Side rightSide() const;
    static Kind kindOf(const WvInputSource* source);
    bool stageBoxControllable(const WvInputSource* source) const;
    bool stageBoxWithoutControl(const WvInputSource* source) const;
    bool gangOn() const;
    bool sideGain(const Side& side, int& gain) const;
    void stepSideGain(const Side& side, int delta);
    void stepAnalogGain(bool rightFirst, int delta);
    void stepTrim(bool right, int step);
    void setPhantomOf(const Side& side, bool enable);
    void setPadOf(const Side& side, bool enable);
    void informStageBox(const WvInputSource* source);
    int setAndSend8(int chid, int did, int value, bool isSigned);

    bool m_showDigitalTrimBatchPopup = false;
    bool m_showDigitalTrimBatchConfirmPopup = false;
    int m_digitalTrimBatchValue = 100;
    bool m_analogGainLVisible = false;
    bool m_analogGainRVisible = false;
    bool m_hpfFreqVisible = false;
};
