#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvMediaManageView page, one object per screen.
class KvMediaManageViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvMediaManageViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvMediaManageViewModel() override;
};
