#include "kvsyncclock.h"

KvSyncClock::KvSyncClock(QObject* parent)
    : QObject(parent)
{
}

KvSyncClock::~KvSyncClock() = default;
