#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KLabelSetupView page, one object per screen.
class KvLabelSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvLabelSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvLabelSetupViewModel() override;

    // The upper name line of the modules: stored in the names and written to the console.
    Q_INVOKABLE void setModuleNameUpperSelect(int value);
};
