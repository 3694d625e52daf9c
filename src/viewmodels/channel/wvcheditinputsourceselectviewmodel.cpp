#include "wvcheditinputsourceselectviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "view/wvviewmanager.h"

namespace {
WvRouterSelectViewModelBase::SharedState s_shared;

constexpr int kStIn1 = WvChannels::KCHID_STIN1;
constexpr int kStIn2 = WvChannels::KCHID_STIN1 + 1;
} // namespace

WvChEditInputSourceSelectViewModel::WvChEditInputSourceSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvRouterSelectViewModelBase(WvViewManager::KEditInputSourceView, dataManager, parent, s_shared, 2)
{
}

WvChEditInputSourceSelectViewModel::~WvChEditInputSourceSelectViewModel() = default;

bool WvChEditInputSourceSelectViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 1:
        return true;
    default:
        return false;
    }
}

void WvChEditInputSourceSelectViewModel::onActivated()
{
    updateLedEncoder(false);
}

void WvChEditInputSourceSelectViewModel::setIsSelectR(bool value)
{
    if (m_isSelectR == value)
        return;
    m_isSelectR = value;
    Q_EMIT isSelectRChanged();
}

void WvChEditInputSourceSelectViewModel::setIsSelectA(bool value)
{
    if (m_isSelectA == value)
        return;
    m_isSelectA = value;
    Q_EMIT isSelectAChanged();
}

int WvChEditInputSourceSelectViewModel::setInputSource(int inputSource, bool isRch)
{
    WvDataManager* data = dataManager();
    if (!data || !data->moduleByChid(channelId()))
        return 0;
    int id = channelId();
    if (id == kStIn1)
        id = WvChannels::KCHID_STIN1L;
    else if (id == kStIn2)
        id = WvChannels::KCHID_STIN1L + 2;
    return data->setInputSourceA(id + (isRch ? 1 : 0), inputSource);
}

int WvChEditInputSourceSelectViewModel::setInputBSource(int inputSource, bool isRch)
{
    WvDataManager* data = dataManager();
    if (!data || !data->moduleByChid(channelId()))
        return 0;
    int index = channelId();
    if (index == kStIn1)
        index = 40;
    else if (index == kStIn2)
        index = 42;
    index += isRch ? 1 : 0;
    const int result = data->setInputSourceB(index, inputSource);
    data->sendUInt32(DidAddress::address(WvDid::KDID_InputRouter_B, index), uint(inputSource));
    return result;
}
