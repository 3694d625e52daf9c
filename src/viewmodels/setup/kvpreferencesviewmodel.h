#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvPreferencesView page, one object per screen.
class KvPreferencesViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvPreferencesViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvPreferencesViewModel() override;
};
