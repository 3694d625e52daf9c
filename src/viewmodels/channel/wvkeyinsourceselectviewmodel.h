#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKeyInSourceSelectView page, one object per screen.
class WvKeyInSourceSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvKeyInSourceSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvKeyInSourceSelectViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
