#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditOutputTerminalView page, one object per screen.
class WvChEditOutputTerminalSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvChEditOutputTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditOutputTerminalSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
