#include "wvafvtriggersourceselectviewmodel.h"

#include "view/wvviewmanager.h"

WvAfvTriggerSourceSelectViewModel::WvAfvTriggerSourceSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KAfvTriggerSourceSelectView, dataManager, parent)
{
}

WvAfvTriggerSourceSelectViewModel::~WvAfvTriggerSourceSelectViewModel() = default;
