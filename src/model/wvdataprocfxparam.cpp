#include "wvdataprocfxparam.h"

#include "copy/wvcopydata.h"
#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"

namespace {
constexpr int kFxReturnFirst = 512;

bool isParam(int did)
{
    return did >= WvDid::KDID_FxParam1 && did <= WvDid::KDID_FxParam8;
}

double realValue(const WvModule* module, int did)
{
    const WvDataSet* set = module ? module->dataSet() : nullptr;
    return set ? set->doubleValue(WvDid::DID(did)) : 0.0;
}
} // namespace

WvDataProcFxParam::WvDataProcFxParam(WvDataManager* manager, QObject* parent)
    : WvDataProc(manager, parent)
{
}

WvDataProcFxParam::~WvDataProcFxParam() = default;

int WvDataProcFxParam::read(int did, WvModule* module, WvCopyData* copy)
{
    if (!isParam(did))
        return 0;
    if (copy)
        copy->setDoubleValue(did, realValue(module, did));
    return 1;
}

int WvDataProcFxParam::write(int did, WvCopyData* copy, WvModule* module)
{
    if (!isParam(did))
        return KNotMine;
    if (!copy || !module)
        return KNothingPasted;
    module->setDoubleValue(did, copy->doubleValue(did));
    return KPasted;
}

int WvDataProcFxParam::apply(int did, int chid)
{
    const bool taken = isParam(did) || did == WvDid::KDID_FxType || did == WvDid::KDID_FxInLevel
                       || did == WvDid::KDID_FxOutLevel || did == WvDid::KDID_FxMixLevel;
    if (!taken)
        return 0;
    WvModule* module = moduleOf(chid);
    if (!module)
        return 1;
    // FX RTN 1-4 are FX units 0-3.
    const quint32 to = address(did, quint16(chid - kFxReturnFirst));
    WvDataManager* dm = manager();
    if (isParam(did))
        dm->sendFloat(to, realValue(module, did));
    else if (did == WvDid::KDID_FxInLevel || did == WvDid::KDID_FxOutLevel)
        dm->sendUInt32(to, uint(module->param(did)));
    else
        dm->sendUInt8(to, module->param(did));
    return 1;
}
