#include "kvdanteiodevicegainviewmodel.h"

#include "view/wvviewmanager.h"

KvDanteIODeviceGainViewModel::KvDanteIODeviceGainViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteIODeviceGainView, dataManager, parent)
{
}

KvDanteIODeviceGainViewModel::~KvDanteIODeviceGainViewModel() = default;

void KvDanteIODeviceGainViewModel::releaseTemporaryPreampControl() {}
