#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditSendPanView page, one object per screen.
class WvChEditSendPanViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvChEditSendPanViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditSendPanViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
