#include "wvkeyinsourceselectviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "view/wvviewmanager.h"

WvKeyInSourceSelectViewModel::WvKeyInSourceSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKeyInSourceSelectView, dataManager, parent)
{
}

WvKeyInSourceSelectViewModel::~WvKeyInSourceSelectViewModel() = default;

bool WvKeyInSourceSelectViewModel::isSupportedChannelType(int channelType)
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

void WvKeyInSourceSelectViewModel::setupLedEncoder()
{
    // The encoders have no function here.
    setLedEncoderBlock(QList<QPair<int, int>>(8, qMakePair(0, 0)), false);
}

void WvKeyInSourceSelectViewModel::setToDyn1()
{
    m_isDyn1 = true;
    m_isDyn2 = false;
    Q_EMIT isDynXChanged();
}

void WvKeyInSourceSelectViewModel::setToDyn2()
{
    m_isDyn1 = false;
    m_isDyn2 = true;
    Q_EMIT isDynXChanged();
}

int WvKeyInSourceSelectViewModel::setTriggerSel(int value)
{
    WvDataManager* data = dataManager();
    if (!data)
        return -1;
    const int did = m_isDyn1 ? WvDid::KDID_Dyn1TriggerSel : WvDid::KDID_Dyn2TriggerSel;
    data->setModuleValue(channelId(), did, value);
    data->sendInt16(DidAddress::address(did, channelId()), value);
    return 0;
}
