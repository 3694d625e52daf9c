#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditOverviewView page, one object per screen.
class WvChEditOverviewViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    explicit WvChEditOverviewViewModel(WvDataManager* dataManager = nullptr, QObject* parent = nullptr);
    ~WvChEditOverviewViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
