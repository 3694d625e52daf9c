#include "wvuserdefinedcontrolsviewmodel.h"

#include "view/wvviewmanager.h"

WvUserDefinedControlsViewModel::WvUserDefinedControlsViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KUserDefinedControlsView, dataManager, parent)
{
}

WvUserDefinedControlsViewModel::~WvUserDefinedControlsViewModel() = default;
