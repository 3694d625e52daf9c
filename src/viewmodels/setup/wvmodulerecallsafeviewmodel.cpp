#include "wvmodulerecallsafeviewmodel.h"

#include "view/wvviewmanager.h"

WvModuleRecallSafeViewModel::WvModuleRecallSafeViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KModuleRecallSafeView, dataManager, parent)
{
}

WvModuleRecallSafeViewModel::~WvModuleRecallSafeViewModel() = default;
