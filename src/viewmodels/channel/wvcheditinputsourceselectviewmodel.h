#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KEditInputSourceView page, one object per screen.
class WvChEditInputSourceSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvChEditInputSourceSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditInputSourceSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
