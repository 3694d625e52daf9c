#include "wvinformationviewmodel.h"

#include "view/wvviewmanager.h"

WvInformationViewModel::WvInformationViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KInformationView, dataManager, parent)
{
}

WvInformationViewModel::~WvInformationViewModel() = default;
