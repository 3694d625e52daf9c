#pragma once

#include "model/wvdataproc.h"

// FX parameters 1-8 are reals; resending also covers the FX type and levels.
class WvDataProcFxParam : public WvDataProc
{
    Q_OBJECT
public:
    WvDataProcFxParam(WvDataManager* manager, QObject* parent);
    ~WvDataProcFxParam() override;

    int read(int did, WvModule* module, WvCopyData* copy) override;
    int write(int did, WvCopyData* copy, WvModule* module) override;
    int apply(int did, int chid) override;
};
