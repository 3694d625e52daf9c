#include "kvdanteiodevicegpioviewmodel.h"

#include "view/wvviewmanager.h"

KvDanteIODeviceGPIOViewModel::KvDanteIODeviceGPIOViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteIODeviceGPIOView, dataManager, parent)
{
}

KvDanteIODeviceGPIOViewModel::~KvDanteIODeviceGPIOViewModel() = default;

void KvDanteIODeviceGPIOViewModel::releaseTemporaryPreampControl() {}
