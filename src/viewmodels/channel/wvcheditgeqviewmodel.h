#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditGEqView page, one object per screen.
class WvChEditGEqViewModel : public WvViewModelBase
{
    Q_OBJECT
    // Which group of eight bands (0-3) the faders and select keys address.
    Q_PROPERTY(int bandType READ bandType WRITE setBandType NOTIFY bandTypeChanged)
public:
    WvChEditGEqViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditGEqViewModel() override;

    bool isSupportedChannelType(int channelType) override;

    // A band gain of `chid` changed elsewhere: when this screen's GEQ faders show
    // that channel, the band's fader follows.
    void chackFaderMove(int chid, int band);

    int bandType() const { return m_bandType; }
    void setBandType(int bandType);
    // Band of a fader strip 0-24 in the current band group.
    Q_INVOKABLE int faderIndexToBand(int strip) const;
    // Band 0-30 of the view's channel; -1 for a band above 30.
    Q_INVOKABLE int setGain(int band, int gain, bool fromFaderControl);

Q_SIGNALS:
    void faderMoveRequested(int band);
    void bandTypeChanged();

private:
    int m_bandType = 0;
};
