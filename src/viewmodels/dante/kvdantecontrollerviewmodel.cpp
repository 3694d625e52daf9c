#include "kvdantecontrollerviewmodel.h"

#include "view/wvviewmanager.h"

KvDanteControllerViewModel::KvDanteControllerViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteControllerView, dataManager, parent)
{
}

KvDanteControllerViewModel::~KvDanteControllerViewModel() = default;
