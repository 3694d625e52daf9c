#include "kvsetupclockadjustviewmodel.h"

#include "view/wvviewmanager.h"

KvSetupClockAdjustViewModel::KvSetupClockAdjustViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvClockAdjustView, dataManager, parent)
{
}

KvSetupClockAdjustViewModel::~KvSetupClockAdjustViewModel() = default;
