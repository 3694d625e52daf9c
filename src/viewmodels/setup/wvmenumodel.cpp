#include "wvmenumodel.h"

#include "view/wvviewmanager.h"

WvMenuModel::WvMenuModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMenuView, dataManager, parent)
{
}

WvMenuModel::~WvMenuModel() = default;

void WvMenuModel::setSaving(bool value)
{
    if (m_saving == value)
        return;
    m_saving = value;
    Q_EMIT savingChanged();
}
