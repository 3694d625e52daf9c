#include "kvrecplay.h"

#include <cmath>

KvRecPlay::KvRecPlay(QObject* parent)
    : QObject(parent)
{
}

KvRecPlay::KvRecPlay(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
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
