#include "kvsetupsyncclockviewmodel.h"

#include "view/wvviewmanager.h"

KvSetupSyncClockViewModel::KvSetupSyncClockViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvSyncClockView, dataManager, parent)
{
}

KvSetupSyncClockViewModel::~KvSetupSyncClockViewModel() = default;
