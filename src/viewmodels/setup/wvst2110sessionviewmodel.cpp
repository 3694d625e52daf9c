#include "wvst2110sessionviewmodel.h"

#include "view/wvviewmanager.h"

WvST2110SessionViewModel::WvST2110SessionViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KST2110SessionView, dataManager, parent)
{
}

WvST2110SessionViewModel::~WvST2110SessionViewModel() = default;

void WvST2110SessionViewModel::onActivated()
{
    lightViewUserKeyLeds();
}

void WvST2110SessionViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
