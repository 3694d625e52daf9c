#pragma once

#include <QList>
#include <QObject>
#include <cstdint>

// Named DIDs (the high 16 bits of a DID address) and the fixed DID lists of the sends,
// bulk packets, library and module-library blocks. Registered to QML as "DID" in
// "WvDid" 1.0; start-up also publishes an instance as the context object "did".
class WvDid : public QObject
{
    Q_OBJECT
public:
    enum DID {
#include "did/wvdidenum_gen.inc"
    };
    Q_ENUM(DID)

    enum IndicatorState {
        IndicatorOff = 0,
        IndicatorOn = 1,
        IndicatorBlink = 2,
        IndicatorOnByDca = 2,
        IndicatorOnByMuteGroup = 3,
    };
    Q_ENUM(IndicatorState)

    // A DID address as a value: the 16-bit DID and its index (channel, band, slot,
    // key, device or sub-code).
    struct sEXDID
    {
        uint16_t did = 0;
        uint16_t index = 0;
    };

    explicit WvDid(QObject* parent = nullptr);
    ~WvDid() override;

    // Send number: mix 1-22 = 0-21, FX 1-4 = 22-25 (pan: mix pairs 1/2 .. 21/22 = 0-20,
    // FX 1-4 = 21-24). Out of range: KDID_Invalid.
    Q_INVOKABLE static WvDid::DID sendLevelCh(int index);
    Q_INVOKABLE static WvDid::DID sendPanMixCh(int index);
    Q_INVOKABLE static int sendPanMixIndex(WvDid::DID did);
    Q_INVOKABLE static WvDid::DID sendPreMixCh(int index);
    Q_INVOKABLE static WvDid::DID sendSwMixCh(int index);
    Q_INVOKABLE WvDid::DID gEQMix(int index) const;
    Q_INVOKABLE static WvDid::DID dcaAssign(int index);
    Q_INVOKABLE static QList<int> geq();

    // An FX return addresses its FX 1-4 sends through the FX-to-FX DIDs.
    static uint16_t fxReturnSendDid(uint16_t did, int channelId);

    // Entries are DIDs; 0 marks a slot of a block that carries no parameter.
    static const QList<int> sendLevelDids;
    static const QList<int> sendPanDids;
    static const QList<int> sendPreDids;
    static const QList<int> sendSwDids;
    static const QList<int> dcaAssignDids;
    static const QList<int> muteGrpAssignDids;
    static const QList<int> geqMixDids;
    static const QList<int> dyn1ParamDids;
    static const QList<int> dyn1ParamV220Dids;
    static const QList<int> dyn2ParamDids;
    static const QList<int> dyn2ParamV103Dids;
    static const QList<int> eqParamDids;
    static const QList<int> fxParamDids;
    static const QList<int> afvParamDids;
    static const QList<int> libraryGateDids;
    static const QList<int> libraryExpanderDids;
    static const QList<int> libraryDeesserDids;
    static const QList<int> libraryEqDids;
    static const QList<int> libraryCompDids;
    static const QList<int> libraryDuckerDids;
    static const QList<int> libraryFxDids;
    static const QList<int> moduleLibGateDids;
    static const QList<int> moduleLibGateV220Dids;
    static const QList<int> moduleLibExpanderDids;
    static const QList<int> moduleLibExpanderV220Dids;
    static const QList<int> moduleLibDeesserDids;
    static const QList<int> moduleLibDeesserV220Dids;
    static const QList<int> moduleLibEqDids;
    static const QList<int> moduleLibGeqDids;
    static const QList<int> moduleLibCompDids;
    static const QList<int> moduleLibDuckerDids;
    static const QList<int> moduleLibInputDids;
    static const QList<int> moduleLibInputV103Dids;
    static const QList<int> moduleLibInputV160Dids;
    static const QList<int> moduleLibInputV220Dids;
    static const QList<int> moduleLibFxDids;
    static const QList<int> moduleLibFxV160Dids;
    static const QList<int> moduleLibOutputDids;
    static const QList<int> moduleLibOutputV103Dids;
    static const QList<int> moduleLibOutputV160Dids;
};
