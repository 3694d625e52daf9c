#include "wvdataproc.h"

#include "data/wvdatamanager.h"
#include "copy/wvcopydata.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"

namespace {
constexpr int kChannel = 0;
constexpr int kStereoIn = 1;
constexpr int kFxReturn = 2;
constexpr int kMix = 3;
constexpr int kMain = 4;
} // namespace

WvDataProc::WvDataProc(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

WvDataProc::~WvDataProc() = default;

int WvDataProc::read(int did, WvModule* module, WvCopyData* copy)
{
    Q_UNUSED(did)
    Q_UNUSED(module)
    Q_UNUSED(copy)
    return 0;
}

int WvDataProc::write(int did, WvCopyData* copy, WvModule* module)
{
    Q_UNUSED(did)
    Q_UNUSED(copy)
    Q_UNUSED(module)
    return KNotMine;
}

int WvDataProc::apply(int did, int chid)
{
    Q_UNUSED(did)
    Q_UNUSED(chid)
    return 0;
}

bool WvDataProc::isStereo(const WvModule* module)
{
    if (!module)
        return false;
    switch (module->chid() >> 8) {
    case kStereoIn:
    case kFxReturn:
    case kMain:
        return true;
    case kChannel:
    case kMix:
        return module->param(WvDid::KDID_Link) != 0;
    default:
        return false;
    }
}

WvModule* WvDataProc::moduleOf(int chid) const
{
    if (!m_manager)
        return nullptr;
    WvModule* module = m_manager->moduleByChid(chid);
    return module && module->chid() == chid ? module : nullptr;
}

bool WvDataProc::holds(const WvModule* module, int did)
{
    const WvDataSet* set = module ? module->dataSet() : nullptr;
    return set && set->hasValue(WvDid::DID(did));
}

int WvDataProc::rightOrLeft(const WvCopyData* copy, int rightDid, int left)
{
    if (!copy->hasIntValue(rightDid) || copy->intValue(rightDid) == -1)
        return left;
    return copy->intValue(rightDid);
}
