#pragma once

#include "model/wvdataproc.h"

// Digital trim: a stereo module's right trim is KDID_DTrimLvl_StInR of a ST IN module or the
// next channel's trim; the buffer carries it as KDID_DTrimLvl2.
class WvDataProcDTrim : public WvDataProc
{
    Q_OBJECT
public:
    WvDataProcDTrim(WvDataManager* manager, QObject* parent);
    ~WvDataProcDTrim() override;

    int read(int did, WvModule* module, WvCopyData* copy) override;
    int write(int did, WvCopyData* copy, WvModule* module) override;
    int apply(int did, int chid) override;
};
