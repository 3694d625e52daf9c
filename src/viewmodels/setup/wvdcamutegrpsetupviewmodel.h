#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KDcaMuteGrpSetupView page, one object per screen.
class WvDcaMuteGrpSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvDcaMuteGrpSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvDcaMuteGrpSetupViewModel() override;
};
