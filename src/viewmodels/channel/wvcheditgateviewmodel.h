#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditGateView page, one object per screen.
class WvChEditGateViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvChEditGateViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditGateViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
