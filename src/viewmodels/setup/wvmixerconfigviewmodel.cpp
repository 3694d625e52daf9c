#include "wvmixerconfigviewmodel.h"

#include "view/wvviewmanager.h"

WvMixerConfigViewModel::WvMixerConfigViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMixerConfigView, dataManager, parent)
{
}

WvMixerConfigViewModel::~WvMixerConfigViewModel() = default;
