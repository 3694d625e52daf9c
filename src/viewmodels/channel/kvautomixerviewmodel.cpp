#include "kvautomixerviewmodel.h"

#include "view/wvviewmanager.h"

KvAutoMixerViewModel::KvAutoMixerViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KAutoMixerView, dataManager, parent)
{
}

KvAutoMixerViewModel::~KvAutoMixerViewModel() = default;

void KvAutoMixerViewModel::onActivated()
{
    lightViewUserKeyLeds();
}

void KvAutoMixerViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
