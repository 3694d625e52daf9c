#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KInsertSendTerminalSelectView page, one object per screen.
class WvInsertSendTerminalSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvInsertSendTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvInsertSendTerminalSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
