#include "kvdanteiodevicenetworkviewmodel.h"

#include "view/wvviewmanager.h"

KvDanteIODeviceNetworkViewModel::KvDanteIODeviceNetworkViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteIODeviceNetworkView, dataManager, parent)
{
}

KvDanteIODeviceNetworkViewModel::~KvDanteIODeviceNetworkViewModel() = default;

void KvDanteIODeviceNetworkViewModel::releaseTemporaryPreampControl() {}
