#include "kvrecwavmain.h"

KvRecWavMain::KvRecWavMain(QObject* parent)
    : QObject(parent)
{
}

KvRecWavMain::~KvRecWavMain() = default;

void KvRecWavMain::setRecStatus(int status)
{
    if (m_recStatus == status)
        return;
    m_recStatus = status;
    Q_EMIT recStatusChanged();
}
