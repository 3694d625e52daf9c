#include "wvmenumodel.h"

#include "view/wvviewmanager.h"

WvMenuModel::WvMenuModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMenuView, dataManager, parent)
{
}

WvMenuModel::~WvMenuModel() = default;
