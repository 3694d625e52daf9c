#include "stageboxchannel.h"

#include "dante/kvexdantedevice.h"
#include "data/wvdatamanager.h"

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
    int routing = -1, deviceIndex = -1, channel = -1;
    bool valid = false, validCopy = false;
    KvExDanteDevice* device = nullptr;
    const bool found =
        manager->ql16api_getInfoByChid(true, chid, routing, deviceIndex, valid, validCopy, channel, device);
    return fromInfo(found, device, deviceIndex, channel);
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
