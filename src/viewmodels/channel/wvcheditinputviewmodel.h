#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditInputView page, one object per screen.
class WvChEditInputViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvChEditInputViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditInputViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
