#include "kvinternaldante.h"

#include "data/didreadings.h"

KvInternalDante::KvInternalDante(QObject* parent)
    : KvDantePorts(parent)
{
}

KvInternalDante::~KvInternalDante() = default;

void KvInternalDante::setDeviceName(const QString& name)
{
    QString clean = name;
    clean.remove(QChar(u'\0'));
    if (m_deviceName == clean)
        return;
    m_deviceName = clean;
    Q_EMIT deviceNameChanged();
}

#define KV_DANTE_TEXT(setter, member, signal)           \
    void KvInternalDante::setter(const QString& text)   \
    {                                                   \
        if (member == text)                             \
            return;                                     \
        member = text;                                  \
        Q_EMIT signal();                                \
    }
KV_DANTE_TEXT(setSoftwareVersion, m_softwareVersion, softwareVersionChanged)
KV_DANTE_TEXT(setFirmwareVersion, m_firmwareVersion, firmwareVersionChanged)
KV_DANTE_TEXT(setModuleModelName, m_moduleModelName, moduleModelNameChanged)
#undef KV_DANTE_TEXT

void KvInternalDante::setLinkStatus(int port, int status)
{
    if (!DidReading::indexIn(port, kPorts) || m_linkStatus.at(port) == status)
        return;
    m_linkStatus[port] = status;
    Q_EMIT linkStatusChanged(m_linkStatus);
}

#define KV_DANTE_PLAIN(setter, T, member, signal) \
    void KvInternalDante::setter(T value)         \
    {                                             \
        if (member == value)                      \
            return;                               \
        member = value;                           \
        Q_EMIT signal(value);                     \
    }
KV_DANTE_PLAIN(setSamplingRate, bool, m_samplingRate, samplingRateChanged)
KV_DANTE_PLAIN(setBitDepth, int, m_bitDepth, bitDepthChanged)
KV_DANTE_PLAIN(setModuleStatus, bool, m_moduleStatus, moduleStatusChanged)
KV_DANTE_PLAIN(setClockSyncStatus, int, m_clockSyncStatus, clockSyncStatusChanged)
KV_DANTE_PLAIN(setIsAes67, bool, m_isAes67, isAes67Changed)
KV_DANTE_PLAIN(setLatency, int, m_latency, latencyChanged)
KV_DANTE_PLAIN(setIsClockSource, bool, m_isClockSource, isClockSourceChanged)
KV_DANTE_PLAIN(setIsPreferredLeader, bool, m_isPreferredLeader, isPreferredLeaderChanged)
#undef KV_DANTE_PLAIN
