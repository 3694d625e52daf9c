#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KInsertReturnTerminalSelectView page, one object per screen.
class WvInsertReturnTerminalSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvInsertReturnTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvInsertReturnTerminalSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
