#include "kvrecplay.h"

#include <cmath>

#include "recorder/kvrecwavmain.h"

KvRecPlay::KvRecPlay(QObject* parent)
    : QObject(parent)
    , m_recWavMain(new KvRecWavMain(this))
{
}

KvRecPlay::KvRecPlay(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_recWavMain(new KvRecWavMain(this))
{
}

KvRecPlay::~KvRecPlay() = default;

void KvRecPlay::setRecorderInputTrim(double dB)
{
    const double rounded = std::round(dB * 10.0) / 10.0;
    if (m_recorderInputTrim == rounded)
        return;
    m_recorderInputTrim = rounded;
    Q_EMIT recorderInputTrimChanged();
}

void KvRecPlay::setPlayStatus(int status)
{
    m_playStatus = status;
    Q_EMIT playStatusChanged(status);
}

QObject* KvRecPlay::recWavMainObject() const
{
    return m_recWavMain;
}
