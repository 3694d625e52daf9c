#pragma once

#include "link/wvsystemdatastoreproc.h"

// The system-backup upload, inner procedure of the all-system-data store.
class WvSystemBackupStoreProc : public WvSystemDataStoreProc
{
    Q_OBJECT
public:
    using WvSystemDataStoreProc::WvSystemDataStoreProc;
    ~WvSystemBackupStoreProc() override;
};
