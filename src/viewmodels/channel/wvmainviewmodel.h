#pragma once

#include <QList>
#include <QMetaObject>
#include <QPair>

#include "data/wvdatamanager.h"
#include "model/wvchannels.h"
#include "view/wvviewmodelbase.h"

class WvInputSource;
class WvModule;

// View model of the KMainView page, one object per screen: the eight screen
// encoders turn the parameters of the strips shown, the encoder LEDs follow
// the selected home section, and the reset operations other screens share.
class WvMainViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMainViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMainViewModel() override;

    // Rebuilds the eight LED entries and sends them when one changed (always when forced).
    Q_INVOKABLE void updateLedEncoder(bool force);
    Q_INVOKABLE void updateLedEncoder() { updateLedEncoder(false); }
    Q_INVOKABLE void setFaderLevelToZero(int chid);
    Q_INVOKABLE void setSendLevelToZero(int chid, int sendsIndex, bool useMapping);
    Q_INVOKABLE void setSendLevelToZero(int chid, int sendsIndex) { setSendLevelToZero(chid, sendsIndex, true); }
    Q_INVOKABLE void setPanToCenter(int index, bool separeteScreen);
    Q_INVOKABLE void setPanToCenter(int index) { setPanToCenter(index, true); }
    // The master strip's bus fader to 0 dB.
    Q_INVOKABLE void setBusMasterFaderLavelToZero(int chid, WvChannels::Type chType);
    Q_INVOKABLE void setAfvOnOff(int chid, bool isOn);
    Q_INVOKABLE void setSend_CHID_public(int chid_int, int arg_value);
    Q_INVOKABLE void setPan_CHID_public(int chid_int, int arg_value);
    // A fine turn of encoder `index`.
    Q_INVOKABLE void handleEncoderEvent_public(int arg_index, int arg_delta);

    void handleEncoderEvent(int index, bool fine, int delta) override;
    void refreshLedEncoder() override;
    void onActivated() override;
    void onDeactivated() override;

    // Whether the data-manager connections of the active page are in place.
    int connectionCount() const { return m_connectionCount; }

public Q_SLOTS:
    void linkChanged(QList<bool> link);
    void selectedSectionChanged(WvDataManager::SelectSection selectedSection);
    void selectedIndexIn4XViewChanged(int indexIn4XView);
    void sendTypeChanged(QList<int> sendType);
    void blockIndexesChanged(QList<int> blockIndexes);
    void onVerticalOffsetChanged(int verticalOffset);
    void updateLedEncoderForceOff() { updateLedEncoder(false); }

private:
    WvModule* stripModule(int index) const;
    WvModule* channelModule(int chid) const;
    void refreshIfActive();
    void stepIndicator(WvModule* module, bool fine, int delta);
    void stepFxParam(WvModule* module, bool fine, int delta);
    void stepInputGain(WvModule* module, bool fine, int delta);
    void stepSendLevel(WvModule* module, bool fine, int delta);
    void stepAfvTime(WvModule* module, bool fine, int delta);
    void stepWeight(WvModule* module, int delta);
    void stepPan(WvModule* module, bool fine, int delta);
    // Preamp gain of a local analog input: 0 and the gain, or -1 when it has none.
    int getAnalogGain(int routerIn, int& gain);
    void stepLocalGain(int routerIn, int delta);
    // The indicator row has no gain to turn: stage boxes held by another controller.
    bool gainBlocked(WvModule* module, bool& missing);
    // -1 when the rebuild must stop without sending.
    int ledFor(WvModule* module, QPair<int, int>& led);
    int afvRowDid() const;

    int m_connectionCount = 0;
    QList<QMetaObject::Connection> m_connections;
};
