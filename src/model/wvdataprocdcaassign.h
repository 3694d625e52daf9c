#pragma once

#include "model/wvdataproc.h"

// DCA 1-8 membership (KDID_DcaAsgn01-08): kept in the DCA tables, not in the module.
class WvDataProcDcaAssign : public WvDataProc
{
    Q_OBJECT
public:
    WvDataProcDcaAssign(WvDataManager* manager, QObject* parent);
    ~WvDataProcDcaAssign() override;

    int read(int did, WvModule* module, WvCopyData* copy) override;
    int write(int did, WvCopyData* copy, WvModule* module) override;
    int apply(int did, int chid) override;
};
