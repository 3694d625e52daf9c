#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSetupSoloOscView page, one object per screen.
class WvSetupSoloOscViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSetupSoloOscViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSetupSoloOscViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
