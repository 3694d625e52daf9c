#pragma once

#include "model/wvdataproc.h"

// Image and mono: copied and pasted only between stereo modules.
class WvDataProcStereoOnlyParam : public WvDataProc
{
    Q_OBJECT
public:
    WvDataProcStereoOnlyParam(WvDataManager* manager, QObject* parent);
    ~WvDataProcStereoOnlyParam() override;

    int read(int did, WvModule* module, WvCopyData* copy) override;
    int write(int did, WvCopyData* copy, WvModule* module) override;
};
