#include "kvrtareceiver.h"

#include <QTimer>

KvRtaReceiver::KvRtaReceiver(QObject* parent)
    : QObject(parent)
    , m_updateTimer(new QTimer(this))
{
}

KvRtaReceiver::~KvRtaReceiver() = default;

void KvRtaReceiver::stopUpdateTimerIfActive()
{
    if (m_updateTimer->isActive())
        m_updateTimer->stop();
}

bool KvRtaReceiver::isUpdateTimerActive() const
{
    return m_updateTimer->isActive();
}
