#include "kvrecplayviewmodel.h"

#include "view/wvviewmanager.h"

KvRecPlayViewModel::KvRecPlayViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvRecPlayView, dataManager, parent)
{
}

KvRecPlayViewModel::~KvRecPlayViewModel() = default;

void KvRecPlayViewModel::onActivated()
{
    lightViewUserKeyLeds();
}

void KvRecPlayViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
