#include "wvmainviewmodel.h"

#include "view/wvviewmanager.h"

WvMainViewModel::WvMainViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMainView, dataManager, parent)
{
}

WvMainViewModel::~WvMainViewModel() = default;
