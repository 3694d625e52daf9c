#include "wvafvtriggersourceselectviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

WvAfvTriggerSourceSelectViewModel::WvAfvTriggerSourceSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KAfvTriggerSourceSelectView, dataManager, parent)
{
}

WvAfvTriggerSourceSelectViewModel::~WvAfvTriggerSourceSelectViewModel() = default;

void WvAfvTriggerSourceSelectViewModel::setupLedEncoder()
{
    setLedEncoderBlock(QList<QPair<int, int>>(8, {0, 0}), true);
}

void WvAfvTriggerSourceSelectViewModel::refreshLedEncoder()
{
    setupLedEncoder();
}

int WvAfvTriggerSourceSelectViewModel::setTriggerSource(int triggerSource, bool enable)
{
    WvDataManager* data = dataManager();
    if (!data)
        return -1;
    const quint16 chid = quint16(channelId());
    if (enable) {
        int old = 0;
        if (data->getModuleValue(chid, WvDid::KDID_AFVPortNum, old) != 0)
            return -1;
        data->setModuleValue(chid, WvDid::KDID_AFVPortNum, triggerSource);
        data->sendUInt8(address(WvDid::KDID_AFVPortNum, chid), triggerSource);
        if (old != kNoPort)
            data->updateAfvPortAssignment(old, chid, false);
        data->updateAfvPortAssignment(triggerSource, chid, true);
    } else {
        data->setModuleValue(chid, WvDid::KDID_AFVPortNum, kNoPort);
        data->sendUInt8(address(WvDid::KDID_AFVPortNum, chid), kNoPort);
        data->updateAfvPortAssignment(triggerSource, chid, false);
    }
    return 0;
}
