#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditEqView page, one object per screen: the four-band EQ,
// the HPF of a CH, the application analyser for the channel, and the encoders
// laid out by the console's EQ parameter order.
class WvChEditEqViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int selectedSection READ selectedSection WRITE setSelectedSection NOTIFY selectedSectionChanged)
public:
    enum BandIndex { LO = 0, LM = 1, HM = 2, HI = 3, RTA = 4, BandIndexCount = 5, BandIndexNone = 6 };
    Q_ENUM(BandIndex)
    enum BandParam { Freq = 0, Gain = 1, Q = 2, Type = 3, BandParamCount = 4, BandParamNone = 5 };
    Q_ENUM(BandParam)

    WvChEditEqViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditEqViewModel() override;

    void setChannelId(int chid) override;
    void onActivated() override;
    void onDeactivated() override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    bool isSupportedChannelType(int channelType) override;
    void refreshLedEncoder() override;

    int selectedSection() const { return m_selectedSection; }
    void setSelectedSection(int section);

    Q_INVOKABLE int setEqSw(bool sw);
    Q_INVOKABLE int setLoBandSw(bool sw);
    Q_INVOKABLE int setLoMidBandSw(bool sw);
    Q_INVOKABLE int setHiMidBandSw(bool sw);
    Q_INVOKABLE int setHiBandSw(bool sw);
    Q_INVOKABLE int setHpfSw(bool sw);
    Q_INVOKABLE int setLoEqType(int type);
    Q_INVOKABLE int setHiEqType(int type);
    Q_INVOKABLE int setLoGain(int gain);
    Q_INVOKABLE int setLoMidGain(int gain);
    Q_INVOKABLE int setHiMidGain(int gain);
    Q_INVOKABLE int setHiGain(int gain);
    Q_INVOKABLE int flatGain();
    Q_INVOKABLE int setGainToZero(int did);
    Q_INVOKABLE int setHpfFreq(int value);
    Q_INVOKABLE int setLoFreq(int value);
    Q_INVOKABLE int setLoMidFreq(int value);
    Q_INVOKABLE int setHiMidFreq(int value);
    Q_INVOKABLE int setHiFreq(int value);
    Q_INVOKABLE int setLoQDelta(int delta);
    Q_INVOKABLE int setLoMidQDelta(int delta);
    Q_INVOKABLE int setHiMidQDelta(int delta);
    Q_INVOKABLE int setHiQDelta(int delta);
    Q_INVOKABLE int setRtaSw(bool sw);
    Q_INVOKABLE void updateRtaRef() const;
    Q_INVOKABLE int getPositionIndexFromBand(uint bandIndex, uint bandParam, uint eqParamsOrder) const;
    Q_INVOKABLE int setHpfFreq_public(int arg_value);
    Q_INVOKABLE int handleEncoderEvent_public(int index, int value);
    Q_INVOKABLE int updateLedEncoder(bool force = false);

    // (band, parameter) at encoder position 0-15 of a parameter order 0-2.
    static QPair<int, int> layoutEntry(int order, int position);

public Q_SLOTS:
    void slotUpdateLedEncoder();

Q_SIGNALS:
    void selectedSectionChanged(int section);

private:
    int eqParamsOrder() const;
    int moduleValue(int did, bool* ok = nullptr) const;
    int setGain(int band, int gain);
    int setFreq(int band, int value);

    int m_selectedSection = 2;
    QMetaObject::Connection m_orderConnection;
};
