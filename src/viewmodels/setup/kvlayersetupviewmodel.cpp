#include "kvlayersetupviewmodel.h"

#include "view/wvviewmanager.h"

KvLayerSetupViewModel::KvLayerSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvLayerSetupView, dataManager, parent)
{
}

KvLayerSetupViewModel::~KvLayerSetupViewModel() = default;
