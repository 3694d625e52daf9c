#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSetupTalkbackView page, one object per screen.
class WvSetupTalkbackViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSetupTalkbackViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSetupTalkbackViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
