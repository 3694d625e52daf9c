#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvLayerSetupView page, one object per screen.
class KvLayerSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvLayerSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvLayerSetupViewModel() override;
};
