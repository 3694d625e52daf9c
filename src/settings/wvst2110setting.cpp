#include "wvst2110setting.h"

#include <QDebug>
#include <QTimer>

#include "data/didreadings.h"

namespace {
constexpr int kBusyLastTick = 98;
constexpr int kTemperatureMax = 990000;
constexpr int kTemperatureScale = 10000;
constexpr int kRedundant = 1;

// Element store of a fixed-size list: false when the index is outside or the value is held.
template <typename List, typename T>
bool storeElement(List& list, int index, const T& value)
{
    if (!DidReading::indexIn(index, list.size()) || list.at(index) == value)
        return false;
    list[index] = value;
    return true;
}
} // namespace

WvST2110Setting::WvST2110Setting(QObject* parent)
    : QObject(parent)
    , m_busyTimer(new QTimer(this))
    , m_port1Status_source(kSessions, 0)
    , m_port2Status_source(kSessions, 0)
    , m_portStatus_source(kSessions, QByteArray(kPortStatusBytes, '\0'))
    , m_streamName_source(kSessions)
    , m_port1Status_destination(kSessions, 0)
    , m_port2Status_destination(kSessions, 0)
    , m_portStatus_destination(kSessions, QByteArray(kPortStatusBytes, '\0'))
    , m_streamName_destination(kSessions)
    , m_statusMessage(kStatusMessages)
    , m_sessionChPort(kSessions, QByteArray(kSessionChPortBytes, '\0'))
{
    m_busyTimer->setInterval(kBusyIntervalMs);
    connect(m_busyTimer, &QTimer::timeout, this, &WvST2110Setting::busyProgressUpdate);
    // Busy from creation until the card reports otherwise or the period runs out.
    restartBusyTimer();
}

WvST2110Setting::~WvST2110Setting() = default;

void WvST2110Setting::restartBusyTimer()
{
    if (m_busyRemainTime != 0) {
        m_busyRemainTime = 0;
        Q_EMIT busyRemainTimeChanged(0);
    }
    m_busyTimer->setInterval(kBusyIntervalMs);
    m_busyTimer->start();
}

void WvST2110Setting::stopBusyTimer()
{
    if (m_busyRemainTime != 0) {
        m_busyRemainTime = 0;
        Q_EMIT busyRemainTimeChanged(0);
    }
    m_busyTimer->stop();
}

void WvST2110Setting::applyBusyStatus(bool busy)
{
    m_busyStatus = busy;
    if (busy) {
        qDebug() << "ST2110 Busy Timer Start";
        restartBusyTimer();
    } else {
        stopBusyTimer();
    }
    Q_EMIT busyStatusChanged();
}

void WvST2110Setting::busyProgressUpdate()
{
    if (m_busyRemainTime > kBusyLastTick) {
        m_busyTimer->stop();
        qDebug() << "ST2110 BusyStatus Timeout!";
        m_busyStatus = false;
        Q_EMIT busyStatusChanged();
        return;
    }
    ++m_busyRemainTime;
    Q_EMIT busyRemainTimeChanged(m_busyRemainTime);
}

#define WV_ST2110_SETTER(setter, T, member, signal) \
    void WvST2110Setting::setter(T value)          \
    {                                              \
        if (member == value)                       \
            return;                                \
        member = value;                            \
        Q_EMIT signal(value);                      \
    }
WV_ST2110_SETTER(setSamplingRate, int, m_samplingRate, samplingRateChanged)
WV_ST2110_SETTER(setPacketTime, int, m_packetTime, packetTimeChanged)
WV_ST2110_SETTER(setDhcpControl, int, m_dhcpControl, dhcpControlChanged)
WV_ST2110_SETTER(setDhcpPort1, int, m_dhcpPort1, dhcpPort1Changed)
WV_ST2110_SETTER(setDhcpPort2, int, m_dhcpPort2, dhcpPort2Changed)
WV_ST2110_SETTER(setLinkStatusControl, int, m_linkStatusControl, linkStatusControlChanged)
WV_ST2110_SETTER(setLinkStatusPort1, int, m_linkStatusPort1, linkStatusPort1Changed)
WV_ST2110_SETTER(setLinkStatusPort2, int, m_linkStatusPort2, linkStatusPort2Changed)
WV_ST2110_SETTER(setLockStatusPort1, int, m_lockStatusPort1, lockStatusPort1Changed)
WV_ST2110_SETTER(setLockStatusPort2, int, m_lockStatusPort2, lockStatusPort2Changed)
WV_ST2110_SETTER(setFanStatus, int, m_fanStatus, fanStatusChanged)
WV_ST2110_SETTER(setFanRPM, int, m_fanRPM, fanRPMChanged)
WV_ST2110_SETTER(setAvailable_source, int, m_available_source, available_sourceChanged)
WV_ST2110_SETTER(setAvailable_destination, int, m_available_destination, available_destinationChanged)

void WvST2110Setting::setSwitchSetting(int value)
{
    if (m_switchSetting != value) {
        m_switchSetting = value;
        Q_EMIT switchSettingChanged(value);
    }
    setPortClockStatus(m_lastPort1, m_lastPort2, m_ptpMaster ? 0 : 1, m_switchSetting);
}

void WvST2110Setting::setTemperature(int raw)
{
    const int value = qMin(raw, kTemperatureMax) / kTemperatureScale;
    if (m_temperature == value)
        return;
    m_temperature = value;
    Q_EMIT temperatureChanged(value);
}

void WvST2110Setting::setTemperatureStatus(int status)
{
    if (quint32(status) > 2)
        qDebug() << "ST2110 Temp.Status illegal Error" << status;
    if (m_temperatureStatus == status)
        return;
    m_temperatureStatus = status;
    Q_EMIT temperatureStatusChanged(status);
}

#define WV_ST2110_ADDRESS_SETTER(setter, member, signal) \
    void WvST2110Setting::setter(quint32 address)         \
    {                                                     \
        member = DidReading::ipv4Text(address);           \
        Q_EMIT signal();                                  \
    }
WV_ST2110_ADDRESS_SETTER(setIpAdrsControl, m_ipAdrsControl, ipAdrsControlChanged)
WV_ST2110_ADDRESS_SETTER(setIpAdrsPort1, m_ipAdrsPort1, ipAdrsPort1Changed)
WV_ST2110_ADDRESS_SETTER(setIpAdrsPort2, m_ipAdrsPort2, ipAdrsPort2Changed)
WV_ST2110_ADDRESS_SETTER(setIpAdrsStaticControl, m_ipAdrsStaticControl, ipAdrsStaticControlChanged)
WV_ST2110_ADDRESS_SETTER(setIpAdrsStaticPort1, m_ipAdrsStaticPort1, ipAdrsStaticPort1Changed)
WV_ST2110_ADDRESS_SETTER(setIpAdrsStaticPort2, m_ipAdrsStaticPort2, ipAdrsStaticPort2Changed)
WV_ST2110_ADDRESS_SETTER(setSubnetMaskControl, m_subnetMaskControl, subnetMaskControlChanged)
WV_ST2110_ADDRESS_SETTER(setSubnetMaskPort1, m_subnetMaskPort1, subnetMaskPort1Changed)
WV_ST2110_ADDRESS_SETTER(setSubnetMaskPort2, m_subnetMaskPort2, subnetMaskPort2Changed)
WV_ST2110_ADDRESS_SETTER(setSubnetMaskStaticControl, m_subnetMaskStaticControl, subnetMaskStaticControlChanged)
WV_ST2110_ADDRESS_SETTER(setSubnetMaskStaticPort1, m_subnetMaskStaticPort1, subnetMaskStaticPort1Changed)
WV_ST2110_ADDRESS_SETTER(setSubnetMaskStaticPort2, m_subnetMaskStaticPort2, subnetMaskStaticPort2Changed)
WV_ST2110_ADDRESS_SETTER(setDefaultGatewayControl, m_defaultGatewayControl, defaultGatewayControlChanged)
WV_ST2110_ADDRESS_SETTER(setDefaultGatewayPort1, m_defaultGatewayPort1, defaultGatewayPort1Changed)
WV_ST2110_ADDRESS_SETTER(setDefaultGatewayPort2, m_defaultGatewayPort2, defaultGatewayPort2Changed)
WV_ST2110_ADDRESS_SETTER(setDefaultGatewayStaticControl, m_defaultGatewayStaticControl, defaultGatewayStaticControlChanged)
WV_ST2110_ADDRESS_SETTER(setDefaultGatewayStaticPort1, m_defaultGatewayStaticPort1, defaultGatewayStaticPort1Changed)
WV_ST2110_ADDRESS_SETTER(setDefaultGatewayStaticPort2, m_defaultGatewayStaticPort2, defaultGatewayStaticPort2Changed)
#undef WV_ST2110_ADDRESS_SETTER

WV_ST2110_SETTER(setMacAdrsControl, const QString&, m_macAdrsControl, macAdrsControlChanged)
WV_ST2110_SETTER(setMacAdrsPort1, const QString&, m_macAdrsPort1, macAdrsPort1Changed)
WV_ST2110_SETTER(setMacAdrsPort2, const QString&, m_macAdrsPort2, macAdrsPort2Changed)
#undef WV_ST2110_SETTER

#define WV_ST2110_ELEMENT_SETTER(setter, T, member, signal)   \
    void WvST2110Setting::setter(int index, T value)          \
    {                                                         \
        if (storeElement(member, index, value))               \
            Q_EMIT signal(member);                            \
    }
WV_ST2110_ELEMENT_SETTER(setPort1StatusSource, int, m_port1Status_source, port1Status_sourceChanged)
WV_ST2110_ELEMENT_SETTER(setPort2StatusSource, int, m_port2Status_source, port2Status_sourceChanged)
WV_ST2110_ELEMENT_SETTER(setPortStatusSource, const QByteArray&, m_portStatus_source, portStatus_sourceChanged)
WV_ST2110_ELEMENT_SETTER(setPort1StatusDestination, int, m_port1Status_destination, port1Status_destinationChanged)
WV_ST2110_ELEMENT_SETTER(setPort2StatusDestination, int, m_port2Status_destination, port2Status_destinationChanged)
WV_ST2110_ELEMENT_SETTER(setPortStatusDestination, const QByteArray&, m_portStatus_destination,
                         portStatus_destinationChanged)
WV_ST2110_ELEMENT_SETTER(setStatusMessage, const QString&, m_statusMessage, statusMessageChanged)
WV_ST2110_ELEMENT_SETTER(setSessionChPort, const QByteArray&, m_sessionChPort, sessionChPortChanged)
#undef WV_ST2110_ELEMENT_SETTER

void WvST2110Setting::setStreamNameSource(int session, const QString& name)
{
    QString text = name;
    text.remove(QChar(0));
    if (storeElement(m_streamName_source, session, text))
        Q_EMIT streamName_sourceChanged(m_streamName_source);
}

void WvST2110Setting::setStreamNameDestination(int session, const QString& name)
{
    QString text = name;
    text.remove(QChar(0));
    if (storeElement(m_streamName_destination, session, text))
        Q_EMIT streamName_destinationChanged(m_streamName_destination);
}

void WvST2110Setting::setPortClockStatus(quint8 port1, quint8 port2, quint8 follower, int mode)
{
    qDebug() << "void WvST2110Setting::setPortClockStatus(quint8, quint8, quint8, int)" << port1 << port2
             << follower << mode;
    // The alert and error entries of the PTP report come with the error model;
    // the states are what a later switch-setting change evaluates again.
    m_ptpMaster = follower == 0;
    m_redundant = mode == kRedundant;
    m_lastPort1 = port1;
    m_lastPort2 = port2;
}
