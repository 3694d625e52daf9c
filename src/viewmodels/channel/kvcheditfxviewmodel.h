#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvEditFxView page, one object per screen.
class KvChEditFxViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvChEditFxViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvChEditFxViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
