#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KPortToPortInputSourceSelectView page, one object per screen.
class KvPortToPortInputSourceSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvPortToPortInputSourceSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvPortToPortInputSourceSelectViewModel() override;
};
