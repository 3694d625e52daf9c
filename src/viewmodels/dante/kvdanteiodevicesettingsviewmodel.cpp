#include "kvdanteiodevicesettingsviewmodel.h"

#include "view/wvviewmanager.h"

KvDanteIODeviceSettingsViewModel::KvDanteIODeviceSettingsViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteIODeviceSettingsView, dataManager, parent)
{
}

KvDanteIODeviceSettingsViewModel::~KvDanteIODeviceSettingsViewModel() = default;

void KvDanteIODeviceSettingsViewModel::releaseTemporaryPreampControl() {}
