#pragma once

#include "model/wvdataproc.h"

// Phase: a stereo module holds its right phase itself as KDID_PhaseSw2.
class WvDataProcPhaseSw : public WvDataProc
{
    Q_OBJECT
public:
    WvDataProcPhaseSw(WvDataManager* manager, QObject* parent);
    ~WvDataProcPhaseSw() override;

    int read(int did, WvModule* module, WvCopyData* copy) override;
    int write(int did, WvCopyData* copy, WvModule* module) override;
    int apply(int did, int chid) override;
};
