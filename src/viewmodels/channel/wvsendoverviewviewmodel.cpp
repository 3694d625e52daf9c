#include "wvsendoverviewviewmodel.h"

#include "view/wvviewmanager.h"

WvSendOverviewViewModel::WvSendOverviewViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSendOverviewView, dataManager, parent)
{
}

WvSendOverviewViewModel::~WvSendOverviewViewModel() = default;
