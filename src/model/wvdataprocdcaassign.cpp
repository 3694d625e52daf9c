#include "wvdataprocdcaassign.h"

#include "copy/wvcopydata.h"
#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"

namespace {
// DCA number 1-8 of the DID, 0 for any other DID.
int dcaNumber(int did)
{
    return did >= WvDid::KDID_DcaAsgn01 && did <= WvDid::KDID_DcaAsgn08 ? did - WvDid::KDID_DcaAsgn01 + 1 : 0;
}
} // namespace

WvDataProcDcaAssign::WvDataProcDcaAssign(WvDataManager* manager, QObject* parent)
    : WvDataProc(manager, parent)
{
}

WvDataProcDcaAssign::~WvDataProcDcaAssign() = default;

int WvDataProcDcaAssign::read(int did, WvModule* module, WvCopyData* copy)
{
    const int dca = dcaNumber(did);
    if (dca == 0)
        return 0;
    uchar member = 0;
    if (module && copy && manager() && manager()->getDcaValue(dca, module->chid(), member) == 0)
        copy->setIntValue(did, member);
    return 1;
}

int WvDataProcDcaAssign::write(int did, WvCopyData* copy, WvModule* module)
{
    const int dca = dcaNumber(did);
    if (dca == 0)
        return KNotMine;
    if (module && copy && manager())
        manager()->setDcaAssign(dca, module->chid(), copy->intValue(did) != 0);
    return KPasted;
}

int WvDataProcDcaAssign::apply(int did, int chid)
{
    const int dca = dcaNumber(did);
    if (dca == 0 || !manager())
        return 0;
    // A channel id without a module has no membership to send.
    if (!moduleOf(chid))
        return 1;
    uchar member = 0;
    if (manager()->getDcaValue(dca, chid, member) != 0)
        return 0;
    manager()->sendUInt8(address(did, chid), member);
    return 1;
}
