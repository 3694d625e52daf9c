#include "wvdataprocstereoonlyparam.h"

#include "copy/wvcopydata.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"

namespace {
bool isMine(int did)
{
    return did == WvDid::KDID_Image || did == WvDid::KDID_MonoSw;
}
} // namespace

WvDataProcStereoOnlyParam::WvDataProcStereoOnlyParam(WvDataManager* manager, QObject* parent)
    : WvDataProc(manager, parent)
{
}

WvDataProcStereoOnlyParam::~WvDataProcStereoOnlyParam() = default;

int WvDataProcStereoOnlyParam::read(int did, WvModule* module, WvCopyData* copy)
{
    if (!isMine(did))
        return 0;
    if (copy && holds(module, did) && isStereo(module))
        copy->setIntValue(did, module->param(did));
    return 1;
}

int WvDataProcStereoOnlyParam::write(int did, WvCopyData* copy, WvModule* module)
{
    if (!isMine(did))
        return KNotMine;
    if (!copy || !module || !copy->hasIntValue(did) || !isStereo(module))
        return KNothingPasted;
    module->setParam(did, copy->intValue(did));
    return KPasted;
}
