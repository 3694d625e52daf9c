#include "wvst2110setupviewmodel.h"

#include "view/wvviewmanager.h"

WvST2110SetupViewModel::WvST2110SetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KST2110SetupView, dataManager, parent)
{
}

WvST2110SetupViewModel::~WvST2110SetupViewModel() = default;

void WvST2110SetupViewModel::onActivated()
{
    lightViewUserKeyLeds();
}

void WvST2110SetupViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
