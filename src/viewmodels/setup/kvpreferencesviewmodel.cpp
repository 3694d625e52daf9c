#include "kvpreferencesviewmodel.h"

#include "view/wvviewmanager.h"

KvPreferencesViewModel::KvPreferencesViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvPreferencesView, dataManager, parent)
{
}

KvPreferencesViewModel::~KvPreferencesViewModel() = default;
