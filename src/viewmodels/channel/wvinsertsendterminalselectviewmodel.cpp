#include "wvinsertsendterminalselectviewmodel.h"

#include "view/wvviewmanager.h"

namespace {
WvRouterSelectViewModelBase::SharedState s_shared{2, {0, 0, 0, 0, 0, 0}};
} // namespace

WvInsertSendTerminalSelectViewModel::WvInsertSendTerminalSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvRouterSelectViewModelBase(WvViewManager::KInsertSendTerminalSelectView, dataManager, parent, s_shared, 1, true)
{
}

WvInsertSendTerminalSelectViewModel::~WvInsertSendTerminalSelectViewModel() = default;

bool WvInsertSendTerminalSelectViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}

void WvInsertSendTerminalSelectViewModel::setupLedEncoder()
{
    updateLedEncoder(false);
}

void WvInsertSendTerminalSelectViewModel::setRequestR(bool value)
{
    if (m_requestR == value)
        return;
    m_requestR = value;
    Q_EMIT requestRChanged();
}

int WvInsertSendTerminalSelectViewModel::setRouterAssign(int routerOut, int routerIn)
{
    return assignRouter(routerOut, routerIn);
}
