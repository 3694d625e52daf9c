#include "wvinsertreturnterminalselectviewmodel.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "model/wvchannels.h"
#include "view/wvviewmanager.h"

namespace {
WvRouterSelectViewModelBase::SharedState s_shared{3, {0, 0, 0, 0, 0, 0}};

// Asks for line level without waiting for a stage box's initial values.
constexpr qint32 kForcedLineLevel = 983246;
} // namespace

WvInsertReturnTerminalSelectViewModel::WvInsertReturnTerminalSelectViewModel(WvDataManager* dataManager,
                                                                             QObject* parent)
    : WvRouterSelectViewModelBase(WvViewManager::KInsertReturnTerminalSelectView, dataManager, parent, s_shared, 2)
{
}

WvInsertReturnTerminalSelectViewModel::~WvInsertReturnTerminalSelectViewModel() = default;

bool WvInsertReturnTerminalSelectViewModel::isSupportedChannelType(int channelType)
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

void WvInsertReturnTerminalSelectViewModel::setupLedEncoder()
{
    updateLedEncoder(true);
}

void WvInsertReturnTerminalSelectViewModel::setIsSelectR(bool value)
{
    if (m_isSelectR == value)
        return;
    m_isSelectR = value;
    Q_EMIT isSelectRChanged();
}

int WvInsertReturnTerminalSelectViewModel::setRouterAssign(int routerOut, int routerIn)
{
    return assignRouter(routerOut, routerIn);
}

int WvInsertReturnTerminalSelectViewModel::setToLine(bool lrToggle)
{
    WvDataManager* data = dataManager();
    if (!data)
        return -1;
    const int chid = channelId();
    const int right = lrToggle ? 1 : 0;
    int routerOut = -1;
    switch (chid >> 8) {
    case WvChannels::KTYPE_CH:
        routerOut = chid + 1 + right;
        break;
    case WvChannels::KTYPE_MIX:
        routerOut = chid - 703 + right;
        break;
    case WvChannels::KTYPE_MainLR:
        routerOut = 87 + right;
        break;
    default:
        return -1;
    }
    const int routerIn = data->routerAssign(routerOut);
    qDebug() << Q_FUNC_INFO << (lrToggle ? "R" : "L") << routerOut << routerIn;
    data->setToLineLevel(routerIn, kForcedLineLevel);
    return 0;
}
