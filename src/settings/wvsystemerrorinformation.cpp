#include "wvsystemerrorinformation.h"

WvSystemErrorInformation::WvSystemErrorInformation(QObject* parent)
    : QObject(parent)
{
}

WvSystemErrorInformation::WvSystemErrorInformation(KvSyncClock* syncClock, KvSlotSetting* slot1,
                                                   KvSlotSetting* slot2, QObject* parent)
    : QObject(parent)
    , m_syncClock(syncClock)
    , m_slot1(slot1)
    , m_slot2(slot2)
{
}

WvSystemErrorInformation::~WvSystemErrorInformation() = default;
