#include "wvmetersetupviewmodel.h"

#include "view/wvviewmanager.h"

WvMeterSetupViewModel::WvMeterSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMeterSetupView, dataManager, parent)
{
}

WvMeterSetupViewModel::~WvMeterSetupViewModel() = default;

void WvMeterSetupViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
