#include "wvosslicenseviewmodel.h"

#include "view/wvviewmanager.h"

WvOssLicenseViewModel::WvOssLicenseViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KOssLicenseView, dataManager, parent)
{
}

WvOssLicenseViewModel::~WvOssLicenseViewModel() = default;
