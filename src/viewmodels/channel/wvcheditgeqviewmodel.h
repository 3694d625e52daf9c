#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditGEqView page, one object per screen.
class WvChEditGEqViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvChEditGEqViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditGEqViewModel() override;

    bool isSupportedChannelType(int channelType) override;

    // A band gain of `chid` changed elsewhere: when this screen's GEQ faders show
    // that channel, the band's fader follows.
    void chackFaderMove(int chid, int band);

Q_SIGNALS:
    void faderMoveRequested(int band);
};
