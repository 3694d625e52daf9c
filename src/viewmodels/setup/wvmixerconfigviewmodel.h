#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMixerConfigView page, one object per screen.
class WvMixerConfigViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvMixerConfigViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMixerConfigViewModel() override;
};
