#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteControllerView page, one object per screen.
class KvDanteControllerViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvDanteControllerViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteControllerViewModel() override;
};
