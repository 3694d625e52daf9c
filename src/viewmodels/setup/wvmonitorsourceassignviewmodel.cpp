#include "wvmonitorsourceassignviewmodel.h"

#include "view/wvviewmanager.h"

WvMonitorSourceAssignViewModel::WvMonitorSourceAssignViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMonitorSourceAssignView, dataManager, parent)
{
}

WvMonitorSourceAssignViewModel::~WvMonitorSourceAssignViewModel() = default;
