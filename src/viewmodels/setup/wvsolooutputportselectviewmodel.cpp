#include "wvsolooutputportselectviewmodel.h"

#include "view/wvviewmanager.h"

WvSoloOutputPortSelectViewModel::WvSoloOutputPortSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSoloOutputPortSelectView, dataManager, parent)
{
}

WvSoloOutputPortSelectViewModel::~WvSoloOutputPortSelectViewModel() = default;
