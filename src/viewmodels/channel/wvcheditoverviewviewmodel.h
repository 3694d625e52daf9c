#pragma once

#include <QList>
#include <QPair>

#include "view/wvviewmodelbase.h"

class WvInputSource;
class WvModule;

// View model of the KEditOverviewView page, one object per screen: a module's
// whole signal path from the overview screen, the parameter-entry panel and
// the eight screen encoders, with the encoders' LEDs.
class WvChEditOverviewViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(QList<int> lcdKnobPosition READ lcdKnobPosition WRITE setLcdKnobPosition NOTIFY
                   lcdKnobPositionChanged)
    Q_PROPERTY(bool analogGainVisible READ analogGainVisible WRITE setAnalogGainVisible NOTIFY
                   analogGainVisibleChanged)
    Q_PROPERTY(bool showReturnGainPopup READ showReturnGainPopup WRITE setShowReturnGainPopup NOTIFY
                   showReturnGainPopupChanged)
public:
    // What each screen encoder drives.
    enum OpTarget {
        KNone = 0,
        KInputGain = 1,
        KDirectOutTrim = 2,
        KDigitalTrim = 3,
        KHpfFreq = 4,
        KInsertSendReturn = 5,
        KDelayTime = 6,
        KFaderLevel = 7,
        KPanBalance = 8,
    };
    Q_ENUM(OpTarget)

    explicit WvChEditOverviewViewModel(WvDataManager* dataManager = nullptr, QObject* parent = nullptr);
    ~WvChEditOverviewViewModel() override;

    QList<int> lcdKnobPosition() const { return m_lcdKnobPosition; }
    void setLcdKnobPosition(const QList<int>& position);
    bool analogGainVisible() const { return m_analogGainVisible; }
    void setAnalogGainVisible(bool visible);
    bool showReturnGainPopup() const { return m_showReturnGainPopup; }
    void setShowReturnGainPopup(bool show);

    // Console-wide metering points: 1 when sent, -1 for a point out of range.
    Q_INVOKABLE int setMeteringPointCh(int point);
    Q_INVOKABLE int setMeteringPointSt(int point);
    Q_INVOKABLE int setMeteringPointFxRtn(int point);
    Q_INVOKABLE int setMeteringPointMixAux(int point);
    Q_INVOKABLE int setMeteringPointMixGroup(int point);

    Q_INVOKABLE int setDcaAssign(int dcaNumber, bool status);
    Q_INVOKABLE int setMuteGroupAssign(int muteGroupNumber, bool status);
    Q_INVOKABLE int setPhantomPower(bool enable);
    Q_INVOKABLE int setPhantomPowerR(bool enable);
    Q_INVOKABLE int setPad(bool enable);
    Q_INVOKABLE int setPadR(bool enable);
    Q_INVOKABLE int setInstSw(bool enable);
    Q_INVOKABLE int setPhaseSw(bool left, bool enable);
    Q_INVOKABLE int setDirectOut(bool status);
    Q_INVOKABLE int setHpfSw(bool status);
    Q_INVOKABLE int setDelaySw(bool status);
    Q_INVOKABLE int setMuteSw(bool status);
    Q_INVOKABLE int setInsertSw(bool status);
    Q_INVOKABLE int setInsertPoint(int type);
    Q_INVOKABLE int setSnapshotRecallSafe(bool status);
    Q_INVOKABLE int setDelayUnit(int unit);
    Q_INVOKABLE void setToLine();
    Q_INVOKABLE int setAfvModuleEnable(bool onOff);
    Q_INVOKABLE void updateLedEncoder(bool force);
    Q_INVOKABLE void updateLedEncoder() { updateLedEncoder(false); }
    Q_INVOKABLE double msecToMeter(double msec) const;
    Q_INVOKABLE double msecToFeet(double msec) const;

    // The parameter-entry panel.
    Q_INVOKABLE void setAnalogGain_public_Delta(int arg_delta);
    Q_INVOKABLE void setAnalogGain_return_public(int arg_delta, bool arg_R);
    Q_INVOKABLE void setDirectOutTrim_public(int arg_value);
    Q_INVOKABLE void setHpfFreq_public(int arg_value);
    Q_INVOKABLE void setFaderLevel_public(int arg_value);
    Q_INVOKABLE void setPanBal_public(int arg_value);
    Q_INVOKABLE void setFxOutLevel_public(int arg_value);
    Q_INVOKABLE void setDelayUnitMeter_public(double value);
    Q_INVOKABLE void setDelayUnitFeet_public(double value);
    Q_INVOKABLE void setDelayUnitMsec_public(double value);
    Q_INVOKABLE void setSmpDelay_public(double arg_value);
    Q_INVOKABLE void handleEncoderEvent_public(int arg_index, int arg_value);

    void setChannelId(int chid) override;
    void onActivated() override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    bool isSupportedChannelType(int channelType) override;
    void refreshLedEncoder() override;

    // The largest step within delta that keeps both gains within 12..66.
    static int limitPairGainDelta(int delta, int gain1, int gain2);

Q_SIGNALS:
    void lcdKnobPositionChanged(QList<int> position);
    void analogGainVisibleChanged(bool visible);
    void showReturnGainPopupChanged(bool show);

private:
    WvModule* module() const;
    int channelType() const;
    int rightChid() const;
    WvInputSource* leftSource() const;
    WvInputSource* rightSource() const;
    // Router output of the left or right insert return; -1 for a type without one.
    int insertReturnOutput(bool right) const;
    int meteringPoint(int point, int maximum, int (WvDataManager::*store)(int), int did);
    int setPhantomOf(WvInputSource* source, int stageChid, bool enable);
    int setPadOf(WvInputSource* source, int stageChid, bool enable);
    void stepInputGain(int delta);
    void stepLocalAnalogGain(int routerIn, int delta);
    void stepRouterInGain(int routerIn, int delta);
    bool returnAdjustable(bool right);
    bool gainAdjustable();
    void stepDigitalTrim(int delta);
    void stepFaderLevel(bool fine, int delta);
    void stepPan(int delta);
    void setDelayTimeMsec(double msec);
    void stepDelayMeters(double d);
    void stepDelayFeet(double d);
    void stepDelayMsec(double d);
    // Encoder -> return side (0 left, 1 right) while the return-gain popup is open; -1 none.
    int returnGainSideOf(int index);
    QPair<int, int> ledOf(int target);

    QList<int> m_lcdKnobPosition = QList<int>(8, KNone);
    bool m_analogGainVisible = false;
    bool m_showReturnGainPopup = false;
};
