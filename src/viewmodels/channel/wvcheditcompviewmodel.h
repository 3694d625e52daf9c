#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditCompView page, one object per screen.
class WvChEditCompViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvChEditCompViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditCompViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
