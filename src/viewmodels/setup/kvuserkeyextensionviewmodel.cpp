#include "kvuserkeyextensionviewmodel.h"

#include "view/wvviewmanager.h"

KvUserKeyExtensionViewModel::KvUserKeyExtensionViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KUserKeyExtensionView, dataManager, parent)
{
}

KvUserKeyExtensionViewModel::~KvUserKeyExtensionViewModel() = default;

void KvUserKeyExtensionViewModel::onActivated()
{
    lightViewUserKeyLeds();
}

void KvUserKeyExtensionViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
