#pragma once

#include "model/wvdataproc.h"

// Graphic EQ of a mix or the main bus: resent as its 31 band gains.
class WvDataProcGeqGain : public WvDataProc
{
    Q_OBJECT
public:
    WvDataProcGeqGain(WvDataManager* manager, QObject* parent);
    ~WvDataProcGeqGain() override;

    int apply(int did, int chid) override;
};
