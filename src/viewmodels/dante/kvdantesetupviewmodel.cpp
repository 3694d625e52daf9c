#include "kvdantesetupviewmodel.h"

#include "view/wvviewmanager.h"

KvDanteSetupViewModel::KvDanteSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteSetupView, dataManager, parent)
{
}

KvDanteSetupViewModel::~KvDanteSetupViewModel() = default;
