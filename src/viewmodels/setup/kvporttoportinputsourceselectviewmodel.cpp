#include "kvporttoportinputsourceselectviewmodel.h"

#include "view/wvviewmanager.h"

KvPortToPortInputSourceSelectViewModel::KvPortToPortInputSourceSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KPortToPortInputSourceSelectView, dataManager, parent)
{
}

KvPortToPortInputSourceSelectViewModel::~KvPortToPortInputSourceSelectViewModel() = default;
