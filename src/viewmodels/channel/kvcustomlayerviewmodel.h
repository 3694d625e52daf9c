#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvCustomLayerView page, one object per screen.
class KvCustomLayerViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvCustomLayerViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvCustomLayerViewModel() override;
};
