#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KAutoMixerView page, one object per screen.
class KvAutoMixerViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvAutoMixerViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvAutoMixerViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
