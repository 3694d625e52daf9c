#include "stageboxchannel.h"

#include "dante/kvexdantedevice.h"
#include "data/wvdatamanager.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"

namespace {
StageBoxChannel fromInfo(bool found, KvExDanteDevice* device, int deviceIndex, int channel)
{
    StageBoxChannel c;
    if (found && device) {
        c.device = device;
        c.deviceIndex = deviceIndex;
        c.channel = channel;
    }
    return c;
}
} // namespace

StageBoxChannel StageBoxChannel::ofChid(WvDataManager* manager, int chid)
{
    if (!manager)
        return {};
    // The stereo-input halves 3840-3843 are the two sources of ST IN 1 and 2.
    const WvModule* module = nullptr;
    bool right = false;
    if (chid >= WvChannels::KCHID_STIN1L && chid <= WvChannels::KCHID_STIN2R) {
        module = manager->moduleByChid(WvChannels::KCHID_STIN1 + (chid - WvChannels::KCHID_STIN1L) / 2);
        right = (chid - WvChannels::KCHID_STIN1L) % 2 == 1;
    } else {
        module = manager->moduleByChid(chid);
    }
    if (!module)
        return {};
    return ofSource(manager, qobject_cast<const WvInputSource*>(right ? module->inputSrcR() : module->inputSrc()));
}

StageBoxChannel StageBoxChannel::ofSource(WvDataManager* manager, const WvInputSource* source)
{
    if (!manager || !source)
        return {};
    int routing = -1, deviceIndex = -1, channel = -1;
    bool valid = false, validCopy = false;
    KvExDanteDevice* device = nullptr;
    const bool found = manager->ql16api_getInfo(true, source, routing, deviceIndex, valid, validCopy, channel, device);
    return fromInfo(found, device, deviceIndex, channel);
}

bool StageBoxChannel::hasControl() const
{
    return device && device->preampControl() <= 1;
}

bool StageBoxChannel::loggedIn() const
{
    return device && device->loginFailed() == 0;
}
