#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvEditKeyboardView page, one object per screen.
class KvEditKeyboardViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvEditKeyboardViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvEditKeyboardViewModel() override;

    bool isSupportedChannelType(int channelType) override;
};
