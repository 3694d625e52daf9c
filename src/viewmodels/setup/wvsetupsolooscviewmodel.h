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

    // Solo type and oscillator switch: stored in their settings and written to the console.
    Q_INVOKABLE void setSoloType(int type);
    Q_INVOKABLE void setOscSwitch(bool on);
};
