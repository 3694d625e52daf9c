#pragma once

#include "model/wvchannels.h"
#include "view/wvviewmodelbase.h"

class WvModule;

// View model of the KMainView page, one object per screen: the eight screen
// encoders turn the parameters of the strips shown, and the encoder LEDs follow
// the selected home section.
class WvMainViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMainViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMainViewModel() override;

    // The master strip's bus fader to 0 dB.
    Q_INVOKABLE void setBusMasterFaderLavelToZero(int chid, WvChannels::Type type);
    // Rebuilds the eight LED entries and sends them when one changed (always when forced).
    Q_INVOKABLE void updateLedEncoder(bool force = false);
    // A fine turn of encoder `index`.
    Q_INVOKABLE void handleEncoderEvent_public(int index, int delta);
    // Typed values of the home entry panel: the selected four-send level of module
    // `chid` to level index `index`, and its pan or balance to `value` (0-200).
    Q_INVOKABLE void setSend_CHID_public(int chid, int index);
    Q_INVOKABLE void setPan_CHID_public(int chid, int value);
    // A send of module `chid` to 0 dB: `position` is a place in the four-send order,
    // or with `useMapping` false the send index itself.
    Q_INVOKABLE void setSendLevelToZero(int chid, int position);
    Q_INVOKABLE void setSendLevelToZero(int chid, int index, bool useMapping);

    void handleEncoderEvent(int index, bool fine, int delta) override;
    void refreshLedEncoder() override;
    void onActivated() override;

private:
    WvModule* stripModule(int index) const;
    void stepIndicator(WvModule* module, bool fine, int delta);
    void stepSend(WvModule* module, bool fine, int delta);
    void stepPan(WvModule* module, bool fine, int delta);
    int selectedSendDid(WvModule* module) const;
    void writeSend(WvModule* module, int level);
    void writePan(WvModule* module, int value);
    // Preamp gain of a local analog input, or -1 when it has none.
    int localGain(int routerIn) const;
    void stepLocalGain(int routerIn, int delta);
    QPair<int, int> ledFor(WvModule* module) const;
};
