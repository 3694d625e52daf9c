// setData: audio follow video (0xE420-0xE42C).
#include "wvdatamanager.h"

#include "data/didreadings.h"
#include "model/wvmodule.h"

namespace {
constexpr int kNoPort = 255;
} // namespace

bool WvDataManager::setDataAfv(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(data)
    using namespace DidReading;
    if (exdid.did == WvDid::KDID_AFVMasterEnable) {
        setAfvMasterEnable(asOn(value));
        return true;
    }
    if (exdid.did < WvDid::KDID_AFVModuleEnable || exdid.did > WvDid::KDID_AFVModulestatus)
        return false;
    WvModule* module = moduleByChid(exdid.index);
    if (!module)
        return true;
    switch (exdid.did) {
    case WvDid::KDID_AFVModuleEnable:
        module->setParam(exdid.did, asOn(value));
        return true;
    case WvDid::KDID_AFVModuleTest:
        module->setParam(exdid.did, asBool(value));
        return true;
    case WvDid::KDID_AFVPortNum: {
        const int previous = module->afvPortNum();
        module->setParam(exdid.did, value);
        // The port lists name real channels only, never the no-assign module.
        if (module->chid() != exdid.index)
            return true;
        if (value != kNoPort && previous != kNoPort)
            updateAfvPortAssignment(previous, exdid.index, false);
        updateAfvPortAssignment(value, exdid.index, true);
        return true;
    }
    default:
        // The module's own setter keeps the maximum time at 0 and always signals.
        module->setParam(exdid.did, value);
        return true;
    }
}
