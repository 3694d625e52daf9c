#include "wvdirectoutterminalselectviewmodel.h"

#include "view/wvviewmanager.h"

namespace {
WvRouterSelectViewModelBase::SharedState s_shared;
} // namespace

WvDirectOutTerminalSelectViewModel::WvDirectOutTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvRouterSelectViewModelBase(WvViewManager::KDirectOutTerminalSelectView, dataManager, parent, s_shared, 1)
{
}

WvDirectOutTerminalSelectViewModel::~WvDirectOutTerminalSelectViewModel() = default;

bool WvDirectOutTerminalSelectViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
        return true;
    default:
        return false;
    }
}

void WvDirectOutTerminalSelectViewModel::setupLedEncoder()
{
    updateLedEncoder(false);
}

void WvDirectOutTerminalSelectViewModel::setRequestR(bool value)
{
    if (m_requestR == value)
        return;
    m_requestR = value;
    Q_EMIT requestRChanged();
}

int WvDirectOutTerminalSelectViewModel::setRouterAssign(int routerOut, int routerIn)
{
    return assignRouter(routerOut, routerIn);
}
