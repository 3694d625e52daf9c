#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteSetupView page, one object per screen.
class KvDanteSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvDanteSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteSetupViewModel() override;
};
