#include "wvallsystemdataviewmodel.h"

#include "view/wvviewmanager.h"

WvAllSystemDataViewModel::WvAllSystemDataViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KAllSystemDataView, dataManager, parent)
{
}

WvAllSystemDataViewModel::~WvAllSystemDataViewModel() = default;
