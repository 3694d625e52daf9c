#include "kvroutingviewmodel.h"

#include "view/wvviewmanager.h"

KvRoutingViewModel::KvRoutingViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvRoutingView, dataManager, parent)
{
}

KvRoutingViewModel::~KvRoutingViewModel() = default;

void KvRoutingViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
