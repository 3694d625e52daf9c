#include "wvdataprocphasesw.h"

#include "copy/wvcopydata.h"
#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"

namespace {
constexpr int kStereoInType = 1;
constexpr int kMainType = 4;
// The console addresses the phase of the ST IN halves and of MAIN L/R apart.
constexpr int kStereoInFirstIndex = 3840;
constexpr int kMainLeftIndex = 1024;
} // namespace

WvDataProcPhaseSw::WvDataProcPhaseSw(WvDataManager* manager, QObject* parent)
    : WvDataProc(manager, parent)
{
}

WvDataProcPhaseSw::~WvDataProcPhaseSw() = default;

int WvDataProcPhaseSw::read(int did, WvModule* module, WvCopyData* copy)
{
    if (did != WvDid::KDID_PhaseSw)
        return 0;
    if (!copy || !holds(module, WvDid::KDID_PhaseSw))
        return 1;
    copy->setIntValue(WvDid::KDID_PhaseSw, module->param(WvDid::KDID_PhaseSw));
    if (isStereo(module))
        copy->setIntValue(WvDid::KDID_PhaseSw2, module->param(WvDid::KDID_PhaseSw2));
    return 1;
}

int WvDataProcPhaseSw::write(int did, WvCopyData* copy, WvModule* module)
{
    if (did != WvDid::KDID_PhaseSw)
        return KNotMine;
    if (!copy || !module || !copy->hasIntValue(WvDid::KDID_PhaseSw))
        return KNothingPasted;
    const int left = copy->intValue(WvDid::KDID_PhaseSw);
    module->setParam(WvDid::KDID_PhaseSw, left);
    if (isStereo(module))
        module->setParam(WvDid::KDID_PhaseSw2, rightOrLeft(copy, WvDid::KDID_PhaseSw2, left));
    return KPasted;
}

int WvDataProcPhaseSw::apply(int did, int chid)
{
    if (did != WvDid::KDID_PhaseSw)
        return 0;
    WvModule* module = moduleOf(chid);
    if (!module)
        return 1;
    WvDataManager* dm = manager();
    const int left = module->param(WvDid::KDID_PhaseSw);
    const int right = module->param(WvDid::KDID_PhaseSw2);
    switch (chid >> 8) {
    case kStereoInType: {
        // 0 for ST IN 1, 1 for ST IN 2; anything else has no halves to address.
        const int id = module->param(WvDid::KDID_ChannelId);
        if ((id & 0xFF) > 1)
            return 1;
        const int k = id & 0x01;
        dm->sendUInt8(address(WvDid::KDID_PhaseSw, kStereoInFirstIndex + 2 * k), left);
        dm->sendUInt8(address(WvDid::KDID_PhaseSw, kStereoInFirstIndex + 2 * k + 1), right);
        return 1;
    }
    case kMainType:
        dm->sendUInt8(address(WvDid::KDID_PhaseSw, kMainLeftIndex), left);
        dm->sendUInt8(address(WvDid::KDID_PhaseSw, kMainLeftIndex + 1), right);
        return 1;
    default:
        dm->sendUInt8(address(WvDid::KDID_PhaseSw, chid), left);
        if (isStereo(module))
            dm->sendUInt8(address(WvDid::KDID_PhaseSw, chid + 1), right);
        return 1;
    }
}
