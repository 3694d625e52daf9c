#include "wvsystembackupstoreproc.h"

WvSystemBackupStoreProc::~WvSystemBackupStoreProc() = default;
