#include "kvporttoport.h"

KvPortToPort::KvPortToPort(QObject* parent)
    : QObject(parent)
    , m_sources(kEntries, nullptr)
{
}

KvPortToPort::~KvPortToPort() = default;

void KvPortToPort::setSource(int entry, QObject* inputSource)
{
    if (entry < 0 || entry >= m_sources.size() || m_sources.at(entry) == inputSource)
        return;
    m_sources[entry] = inputSource;
    Q_EMIT sourcesChanged();
}

void KvPortToPort::setInputSourceEntry(int entry, QObject* inputSource)
{
    setSource(entry, inputSource);
}
