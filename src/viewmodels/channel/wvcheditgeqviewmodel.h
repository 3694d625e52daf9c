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
};
