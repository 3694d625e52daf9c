#include "wvrouterselectviewmodelbase.h"

#include "data/wvdatamanager.h"

WvRouterSelectViewModelBase::WvRouterSelectViewModelBase(int viewType, WvDataManager* dataManager, QObject* parent,
                                                         SharedState& shared, int firstScrollTab, bool forcedTabLeds)
    : WvViewModelBase(viewType, dataManager, parent)
    , m_shared(shared)
    , m_firstScrollTab(firstScrollTab)
    , m_forcedTabLeds(forcedTabLeds)
{
}

WvRouterSelectViewModelBase::~WvRouterSelectViewModelBase() = default;

void WvRouterSelectViewModelBase::setTabIndex(int tabIndex)
{
    if (m_tabIndex == tabIndex)
        return;
    m_tabIndex = tabIndex;
    updateLedEncoder(m_forcedTabLeds);
    Q_EMIT tabIndexChanged(m_tabIndex);
}

void WvRouterSelectViewModelBase::setLastTabIndex(int value)
{
    if (m_shared.lastTabIndex == value)
        return;
    m_shared.lastTabIndex = value;
    Q_EMIT lastTabIndexChanged(value);
}

void WvRouterSelectViewModelBase::setPositionY(const QList<int>& list)
{
    if (m_shared.positionY == list)
        return;
    m_shared.positionY = list;
    Q_EMIT positionYChanged(list);
}

void WvRouterSelectViewModelBase::handleEncoderEvent(int index, bool fine, int value)
{
    Q_UNUSED(fine)
    if (index == 7 && isScrollTab(m_tabIndex))
        Q_EMIT encoder7Delta(value);
}

void WvRouterSelectViewModelBase::refreshLedEncoder()
{
    updateLedEncoder(true);
}

int WvRouterSelectViewModelBase::updateLedEncoder(bool force)
{
    QList<QPair<int, int>> leds(8, qMakePair(0, 0));
    if (isScrollTab(m_tabIndex))
        leds[7] = qMakePair(1, 2);
    return setLedEncoderBlock(leds, force);
}

int WvRouterSelectViewModelBase::assignRouter(int routerOut, int routerIn)
{
    return dataManager() ? dataManager()->setRouterAssign(routerOut, routerIn, false) : -1;
}
