#include "wvmonitoroutputportselectviewmodel.h"

#include "view/wvviewmanager.h"

WvMonitorOutputPortSelectViewModel::WvMonitorOutputPortSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMonitorOutputPortSelectView, dataManager, parent)
{
}

WvMonitorOutputPortSelectViewModel::~WvMonitorOutputPortSelectViewModel() = default;
