#include "wvchedit_rta.h"

#include "data/wvdatamanager.h"
#include "surface/wvrtadatamanager.h"

namespace {
WvRtaDataManager* rtaOf(WvDataManager* data)
{
    return data ? data->rta() : nullptr;
}
} // namespace

namespace WvChEditRta {
bool appRtaSw(WvDataManager* data)
{
    WvRtaDataManager* rta = rtaOf(data);
    return rta && rta->appRTAsw();
}

void setAppRtaSw(WvDataManager* data, bool on)
{
    if (WvRtaDataManager* rta = rtaOf(data))
        rta->setAppRtaSw(on);
}

void setAppRtaSelect(WvDataManager* data, int chid)
{
    if (WvRtaDataManager* rta = rtaOf(data))
        rta->setAppRtaSelect(chid);
}

bool startRta(WvDataManager* data, int lcd, int chid)
{
    WvRtaDataManager* rta = rtaOf(data);
    return rta && rta->startRta(lcd, chid);
}

void stopRta(WvDataManager* data, int lcd)
{
    if (WvRtaDataManager* rta = rtaOf(data))
        rta->stopRta(lcd);
}
} // namespace WvChEditRta
