#include "kvcustomlayerviewmodel.h"

#include "view/wvviewmanager.h"

KvCustomLayerViewModel::KvCustomLayerViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvCustomLayerView, dataManager, parent)
{
}

KvCustomLayerViewModel::~KvCustomLayerViewModel() = default;
