#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditEqView page, one object per screen.
class WvChEditEqViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvChEditEqViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditEqViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
