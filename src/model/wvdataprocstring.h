#pragma once

#include "model/wvdataproc.h"

// The channel name (KDID_ChName), a text.
class WvDataProcString : public WvDataProc
{
    Q_OBJECT
public:
    WvDataProcString(WvDataManager* manager, QObject* parent);
    ~WvDataProcString() override;

    int read(int did, WvModule* module, WvCopyData* copy) override;
    int write(int did, WvCopyData* copy, WvModule* module) override;
    int apply(int did, int chid) override;
};
