#include "kvrtareceiver.h"

KvRtaReceiver::KvRtaReceiver(QObject* parent)
    : QObject(parent)
{
}

KvRtaReceiver::~KvRtaReceiver() = default;
