#include "kvroutingviewmodel.h"

#include <algorithm>

#include "view/wvviewmanager.h"

KvRoutingViewModel::KvRoutingViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvRoutingView, dataManager, parent)
{
}

KvRoutingViewModel::~KvRoutingViewModel() = default;

void KvRoutingViewModel::onActivated()
{
    updatePageUserKeyLeds(m_tabIndex);
}

void KvRoutingViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

void KvRoutingViewModel::applyViewParams(QList<QVariant> param)
{
    // Further parameters choose sub-tabs of the page.
    if (!param.isEmpty())
        setTabIndex(std::clamp(param.first().toInt(), 0, 5));
}

void KvRoutingViewModel::setTabIndex(int value)
{
    if (m_tabIndex == value)
        return;
    m_tabIndex = value;
    Q_EMIT tabIndexChanged();
    updatePageUserKeyLeds(m_tabIndex);
}
