#include "wvmeterviewmodel.h"

#include "view/wvviewmanager.h"

WvMeterViewModel::WvMeterViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMeterView, dataManager, parent)
{
}

WvMeterViewModel::~WvMeterViewModel() = default;

void WvMeterViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
