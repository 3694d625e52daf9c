#pragma once

#include <QLoggingCategory>
#include <QTimer>

// The library and system-data procedures log here, from debug level up.
Q_DECLARE_LOGGING_CATEGORY(lcAllSysDataRecall)
Q_DECLARE_LOGGING_CATEGORY(lcAllSysDataStore)

// "WV_ALLSYSDATA_PROC_TIMEOUT_DISABLED": on only when its trimmed value is exactly "1".
bool readSysDataTimeoutSwitch();

// The single-shot sentinel of a library or system-data procedure, without
// parent (the procedure deletes it); its expiry reaches `onExpiry` only while
// the time-out switch is off.
template <typename Proc>
QTimer* makeSysDataSentinel(Proc* proc, void (Proc::*onExpiry)(), int intervalMs, bool switchOn)
{
    auto* sentinel = new QTimer;
    sentinel->setSingleShot(true);
    sentinel->setInterval(intervalMs);
    if (!switchOn)
        QObject::connect(sentinel, &QTimer::timeout, proc, onExpiry);
    return sentinel;
}
