#include "data/wvdatamanager_rta.h"

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "surface/wvrtadatamanager.h"

WvRtaDataManager* createRtaDataManager(WvDataManager* manager, QObject* parent)
{
    auto* rta = new WvRtaDataManager(manager->numScreens(), parent);
    WvRtaDataManager::Console console;
    console.sendUInt8 = [manager](quint32 address, int value) { manager->sendUInt8(address, value); };
    console.sendUInt16 = [manager](quint32 address, int value) { manager->sendInt16(address, value); };
    console.sendBytes = [manager](quint32 address, const QByteArray& value) { manager->sendBytes(address, value); };
    console.linkValue = [manager](int chid) {
        int link = 0;
        manager->getModuleValue(chid, WvDid::KDID_Link, link);
        return link;
    };
    console.isLinkedRight = [manager](int chid) {
        // Pairs are CH and MIX neighbours whose left channel carries the link.
        const int type = chid >> 8;
        if ((type != WvChannels::KTYPE_CH && type != WvChannels::KTYPE_MIX) || (chid & 0xFF) == 0)
            return false;
        int link = 0;
        return manager->getModuleValue(chid - 1, WvDid::KDID_Link, link) == 0 && link != 0;
    };
    rta->setConsole(std::move(console));
    return rta;
}
