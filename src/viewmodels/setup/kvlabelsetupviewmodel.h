#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KLabelSetupView page, one object per screen.
class KvLabelSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvLabelSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvLabelSetupViewModel() override;
};
