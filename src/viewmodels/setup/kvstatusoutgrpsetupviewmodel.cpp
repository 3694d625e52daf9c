#include "kvstatusoutgrpsetupviewmodel.h"

#include "view/wvviewmanager.h"

KvStatusOutGrpSetupViewModel::KvStatusOutGrpSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KStatusOutGrpSetupView, dataManager, parent)
{
}

KvStatusOutGrpSetupViewModel::~KvStatusOutGrpSetupViewModel() = default;
