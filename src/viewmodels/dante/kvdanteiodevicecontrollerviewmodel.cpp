#include "kvdanteiodevicecontrollerviewmodel.h"

#include "view/wvviewmanager.h"

KvDanteIODeviceControllerViewModel::KvDanteIODeviceControllerViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteIODeviceControllerView, dataManager, parent)
{
}

KvDanteIODeviceControllerViewModel::~KvDanteIODeviceControllerViewModel() = default;

void KvDanteIODeviceControllerViewModel::releaseTemporaryPreampControl() {}
