#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvVersionInfoView page, one object per screen.
class KvVersionInfoViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvVersionInfoViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvVersionInfoViewModel() override;
};
