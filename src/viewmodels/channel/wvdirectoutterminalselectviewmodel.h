#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KDirectOutTerminalSelectView page, one object per screen.
class WvDirectOutTerminalSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvDirectOutTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvDirectOutTerminalSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
