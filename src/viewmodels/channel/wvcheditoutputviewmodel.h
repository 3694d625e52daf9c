#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditOutputView page, one object per screen.
class WvChEditOutputViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvChEditOutputViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditOutputViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
