#include "wvmonitoroutputportselectviewmodel.h"

#include <QDebug>

#include "view/wvviewmanager.h"

namespace {
WvRouterSelectViewModelBase::SharedState s_shared;

constexpr int kMonitor1DirectOut = 437;
constexpr int kMonitor2DirectOut = 441;
} // namespace

WvMonitorOutputPortSelectViewModel::WvMonitorOutputPortSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvRouterSelectViewModelBase(WvViewManager::KMonitorOutputPortSelectView, dataManager, parent, s_shared, 1)
{
}

WvMonitorOutputPortSelectViewModel::~WvMonitorOutputPortSelectViewModel() = default;

void WvMonitorOutputPortSelectViewModel::setupLedEncoder()
{
    updateLedEncoder(false);
}

void WvMonitorOutputPortSelectViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() != 1)
        return;
    const int routerIn = param.first().toInt();
    if (routerIn != m_routerIn) {
        m_routerIn = routerIn;
        Q_EMIT routerInChanged();
    }
    int number = 0;
    if (routerIn == kMonitor1DirectOut)
        number = 1;
    else if (routerIn == kMonitor2DirectOut)
        number = 2;
    if (number != m_monitorDirOutNumber) {
        m_monitorDirOutNumber = number;
        Q_EMIT monitorDirOutNumberChanged();
    }
}

void WvMonitorOutputPortSelectViewModel::setRequestR(bool value)
{
    if (m_requestR == value)
        return;
    m_requestR = value;
    Q_EMIT requestRChanged();
}

int WvMonitorOutputPortSelectViewModel::setRouterAssign(int routerOut, int routerIn)
{
    qDebug() << Q_FUNC_INFO << routerOut << routerIn;
    return assignRouter(routerOut, routerIn);
}
