#include "wvdataprocdtrim.h"

#include "copy/wvcopydata.h"
#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"

namespace {
constexpr int kStereoInType = 1;

bool isStereoInModule(const WvModule* module)
{
    const WvDataSet* set = module->dataSet();
    return set && set->value(WvDid::KDID_ChannelType) == kStereoInType;
}
} // namespace

WvDataProcDTrim::WvDataProcDTrim(WvDataManager* manager, QObject* parent)
    : WvDataProc(manager, parent)
{
}

WvDataProcDTrim::~WvDataProcDTrim() = default;

int WvDataProcDTrim::read(int did, WvModule* module, WvCopyData* copy)
{
    if (did != WvDid::KDID_DTrimLvl)
        return 0;
    if (!copy || !holds(module, WvDid::KDID_DTrimLvl))
        return 1;
    copy->setIntValue(WvDid::KDID_DTrimLvl, module->param(WvDid::KDID_DTrimLvl));
    if (isStereo(module)) {
        if (isStereoInModule(module)) {
            copy->setIntValue(WvDid::KDID_DTrimLvl2, module->param(WvDid::KDID_DTrimLvl_StInR));
        } else if (WvModule* right = moduleOf(module->chid() + 1)) {
            copy->setIntValue(WvDid::KDID_DTrimLvl2, right->param(WvDid::KDID_DTrimLvl));
        }
    }
    return 1;
}

int WvDataProcDTrim::write(int did, WvCopyData* copy, WvModule* module)
{
    if (did != WvDid::KDID_DTrimLvl)
        return KNotMine;
    if (!copy || !module || !copy->hasIntValue(WvDid::KDID_DTrimLvl))
        return KNothingPasted;
    const int left = copy->intValue(WvDid::KDID_DTrimLvl);
    module->setParam(WvDid::KDID_DTrimLvl, left);
    if (isStereo(module)) {
        const int right = rightOrLeft(copy, WvDid::KDID_DTrimLvl2, left);
        if (isStereoInModule(module))
            module->setParam(WvDid::KDID_DTrimLvl_StInR, right);
        else if (WvModule* partner = moduleOf(module->chid() + 1))
            partner->setParam(WvDid::KDID_DTrimLvl, right);
    }
    return KPasted;
}

int WvDataProcDTrim::apply(int did, int chid)
{
    if (did != WvDid::KDID_DTrimLvl)
        return 0;
    WvModule* module = moduleOf(chid);
    if (!module)
        return 1;
    WvDataManager* dm = manager();
    dm->sendUInt8(address(WvDid::KDID_DTrimLvl, chid), module->param(WvDid::KDID_DTrimLvl));
    if (chid >> 8 == kStereoInType) {
        dm->sendUInt8(address(WvDid::KDID_DTrimLvl_StInR, chid), module->param(WvDid::KDID_DTrimLvl_StInR));
    } else if (isStereo(module)) {
        if (WvModule* right = moduleOf(chid + 1))
            dm->sendUInt8(address(WvDid::KDID_DTrimLvl, chid + 1), right->param(WvDid::KDID_DTrimLvl));
    }
    return 1;
}
