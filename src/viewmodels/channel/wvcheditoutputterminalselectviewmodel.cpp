#include "wvcheditoutputterminalselectviewmodel.h"

#include "view/wvviewmanager.h"

namespace {
WvRouterSelectViewModelBase::SharedState s_shared;
} // namespace

WvChEditOutputTerminalSelectViewModel::WvChEditOutputTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvRouterSelectViewModelBase(WvViewManager::KEditOutputTerminalView, dataManager, parent, s_shared, 1)
{
}

WvChEditOutputTerminalSelectViewModel::~WvChEditOutputTerminalSelectViewModel() = default;

bool WvChEditOutputTerminalSelectViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}

void WvChEditOutputTerminalSelectViewModel::setupLedEncoder()
{
    updateLedEncoder(false);
}

void WvChEditOutputTerminalSelectViewModel::setRequestShowRouterOut(int value)
{
    if (m_requestShowRouterOut == value)
        return;
    m_requestShowRouterOut = value;
    Q_EMIT requestShowRouterOutChanged();
}

void WvChEditOutputTerminalSelectViewModel::setRequestR(bool value)
{
    if (m_requestR == value)
        return;
    m_requestR = value;
    Q_EMIT requestRChanged();
}

int WvChEditOutputTerminalSelectViewModel::setRouterAssign(int routerOut, int routerIn)
{
    return assignRouter(routerOut, routerIn);
}
