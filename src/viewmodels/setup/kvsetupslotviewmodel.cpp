#include "kvsetupslotviewmodel.h"

#include "view/wvviewmanager.h"

KvSetupSlotViewModel::KvSetupSlotViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvSetupSlotView, dataManager, parent)
{
}

KvSetupSlotViewModel::~KvSetupSlotViewModel() = default;
