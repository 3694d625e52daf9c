#include "wvdcamutegrpsetupviewmodel.h"

#include "view/wvviewmanager.h"

WvDcaMuteGrpSetupViewModel::WvDcaMuteGrpSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KDcaMuteGrpSetupView, dataManager, parent)
{
}

WvDcaMuteGrpSetupViewModel::~WvDcaMuteGrpSetupViewModel() = default;
