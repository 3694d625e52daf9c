#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSetupReturnTalkbackView page, one object per screen.
class WvSetupReturnTalkbackViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSetupReturnTalkbackViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSetupReturnTalkbackViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
