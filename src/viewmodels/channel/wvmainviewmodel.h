#pragma once

#include "model/wvchannels.h"
#include "view/wvviewmodelbase.h"

// View model of the KMainView page, one object per screen.
class WvMainViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMainViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMainViewModel() override;

    // The master strip's bus fader to 0 dB.
    Q_INVOKABLE void setBusMasterFaderLavelToZero(int chid, WvChannels::Type type);
};
