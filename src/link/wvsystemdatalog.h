#pragma once

#include <QLoggingCategory>

// The library and system-data procedures log here, from debug level up.
Q_DECLARE_LOGGING_CATEGORY(lcAllSysDataRecall)
Q_DECLARE_LOGGING_CATEGORY(lcAllSysDataStore)

// "WV_ALLSYSDATA_PROC_TIMEOUT_DISABLED": on only when its trimmed value is exactly "1".
bool readSysDataTimeoutSwitch();
