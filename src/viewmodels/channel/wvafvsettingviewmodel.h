#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KAfvSettingView page, one object per screen.
class WvAfvSettingViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvAfvSettingViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvAfvSettingViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
