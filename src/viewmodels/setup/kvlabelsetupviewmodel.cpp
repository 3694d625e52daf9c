#include "kvlabelsetupviewmodel.h"

#include "view/wvviewmanager.h"

KvLabelSetupViewModel::KvLabelSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KLabelSetupView, dataManager, parent)
{
}

KvLabelSetupViewModel::~KvLabelSetupViewModel() = default;
