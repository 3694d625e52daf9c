#include "kvslotsetting.h"

KvSlotSetting::KvSlotSetting(QObject* parent)
    : QObject(parent)
{
}

KvSlotSetting::~KvSlotSetting() = default;
