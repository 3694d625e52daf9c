#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvFwUpdateView page, one object per screen.
class KvFwUpdateViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvFwUpdateViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvFwUpdateViewModel() override;
};
