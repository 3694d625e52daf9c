#include "link/udpmachinelist.h"

#include <memory>

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QTimerEvent>
#include <QUdpSocket>

#include "app/hooks.h"

const char* const UdpMachineList::kDefaultIdentifier = "vantrel.com";

namespace {
constexpr int kSearchIntervalMs = 1111;
constexpr int kSleepCheckIntervalMs = 1000;
constexpr qint64 kSleepGapMs = 9000;
constexpr int kRestartWaitMs = 1000;
constexpr int kErrorRestartDelayMs = 100;
constexpr int kLogoutDelayMs = 100;
// A console that missed this many searches in a row leaves the list.
constexpr int kMaxAge = 11;
// SSDP replies are a few hundred bytes; larger datagrams are not a console's.
constexpr qint64 kMaxReplySize = 8192;
// Bounds the work of one ready-read and the list a reply flood can build.
constexpr int kMaxDatagramsPerRead = 256;
constexpr int kMaxConsoles = 256;

const char* const kSearchMessage = "M-SEARCH * HTTP/1.1\r\n"
                                   "Host: 239.255.255.250:1900\r\n"
                                   "Man: \"ssdp:discover\"\r\n"
                                   "MX: 3\r\n"
                                   "\r\n";
const char* const kSsdpGroup = "239.255.255.250";
constexpr quint16 kSsdpPort = 1900;
} // namespace

UdpMachineList::UdpMachineList(QObject* parent)
    : QObject(parent)
    , m_identifier(QLatin1String(kDefaultIdentifier))
    , m_bindAddress(QHostAddress::AnyIPv4)
    , m_onlineQuery([] { return !isConsoleLinkOffline(); })
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_sleepTimer.setInterval(kSleepCheckIntervalMs);
    connect(&m_sleepTimer, &QTimer::timeout, this, &UdpMachineList::sleepCheck);
    m_sleepTimer.start();
}

UdpMachineList::~UdpMachineList()
{
    stop();
}

void UdpMachineList::enableMulticastSearch()
{
    // Test runs (tests/isolate.sh) may reach only loopback.
    if (qEnvironmentVariableIsSet("AURIVOX_NO_MULTICAST")) {
        qDebug() << "enableMulticastSearch" << "refused: AURIVOX_NO_MULTICAST is set";
        return;
    }
    m_target = QHostAddress(QLatin1String(kSsdpGroup));
    m_targetPort = kSsdpPort;
    m_useSystemInterfaces = true;
    m_fixedInterfaces.clear();
}

void UdpMachineList::setSearchTarget(const QHostAddress& address, quint16 port,
                                     const QList<QNetworkInterface>& interfaces)
{
    m_target = address;
    m_targetPort = port;
    m_useSystemInterfaces = false;
    m_fixedInterfaces = interfaces;
}

quint16 UdpMachineList::localPort() const
{
    return m_udpSocket ? m_udpSocket->localPort() : 0;
}

bool UdpMachineList::virtualDevice() const
{
    m_virtualDevice = m_virtualDeviceNode.ipaddr().startsWith(QLatin1String("127.0.0."));
    return m_virtualDevice;
}

void UdpMachineList::kickVirtualDevice()
{
    virtualDevice();
    emit virtualDeviceChanged();
}

void UdpMachineList::sendDbgMsg(const QString&, const QString&)
{
}

void UdpMachineList::sendDbgMsg(const QString&, const QString&, int)
{
}

void UdpMachineList::udpStartStop(bool arg)
{
    if (arg)
        start();
    else
        stop();
}

void UdpMachineList::start()
{
    if (m_restartPending) {
        m_restartPending = false;
        if (m_restartTimer)
            m_restartTimer->stop();
    }
    if (m_udpSocket)
        return;
    m_chooseInterface = true;
    m_udpSocket = new QUdpSocket(this);
    if (m_udpSocket->bind(m_bindAddress, 0)) {
        qDebug() << "localport:" << m_udpSocket->localPort();
        qDebug() << "udpStartStop" << " UDP BIND SUCCESS";
    } else {
        qDebug() << "localport:" << m_udpSocket->localPort();
        qDebug() << "udpStartStop" << " UDP BIND ERROR * " << m_udpSocket->error();
    }
    connect(m_udpSocket, &QUdpSocket::readyRead, this, &UdpMachineList::slot_udpReceived);
    connect(m_udpSocket, &QUdpSocket::errorOccurred, this, &UdpMachineList::slot_error);
    m_searchMessage = QByteArray(kSearchMessage);
    buildInterfaceLists();
    m_searchTimerId = startTimer(kSearchIntervalMs, Qt::CoarseTimer);
}

void UdpMachineList::stop()
{
    if (m_restartPending) {
        m_restartPending = false;
        if (m_restartTimer)
            m_restartTimer->stop();
    }
    if (!m_udpSocket)
        return;
    qDebug() << "udpStartStop" << "stop";
    if (m_searchTimerId != 0)
        killTimer(m_searchTimerId);
    m_searchTimerId = 0;
    // Stop may run inside one of the socket's own notifications.
    m_udpSocket->disconnect(this);
    m_udpSocket->close();
    m_udpSocket->deleteLater();
    m_udpSocket = nullptr;

    lockList();
    QList<UdpMachineNode*> gone;
    while (!m_machineList.isEmpty())
        gone.append(m_machineList.takeLast());
    unlockList();
    // Released from the event loop: a QML binding may still be reading a node.
    for (UdpMachineNode* node : std::as_const(gone))
        node->deleteLater();
}

void UdpMachineList::buildInterfaceLists()
{
    m_addressEntries.clear();
    m_interfaces.clear();
    if (!m_useSystemInterfaces) {
        m_interfaces = m_fixedInterfaces;
        return;
    }
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : all) {
        bool qualifies = false;
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            const QString broadcast = entry.broadcast().toString();
            qDebug().noquote() << QStringList{iface.name(), entry.ip().toString(), entry.netmask().toString(),
                                              broadcast}
                                      .join(QLatin1String(" / "));
            const QStringList parts = broadcast.split(QLatin1Char('.'));
            if (parts.size() == 4 && parts.first() != QLatin1String("127")) {
                m_addressEntries.append(entry);
                qualifies = true;
            }
        }
        if (qualifies)
            m_interfaces.append(iface);
    }
}

void UdpMachineList::timerEvent(QTimerEvent* event)
{
    if (m_searchTimerId != 0 && event->timerId() == m_searchTimerId)
        searchTick();
}

void UdpMachineList::searchTick()
{
    ++m_tickCount;
    send();
    ageList();
}

void UdpMachineList::send()
{
    if (!m_udpSocket || m_interfaces.isEmpty() || m_target.isNull())
        return;
    bool failed = false;
    {
        QMutexLocker locker(&m_sendMutex);
        if (m_chooseInterface || m_interfaces.size() >= 2) {
            m_chooseInterface = false;
            m_lastInterfaceIndex = m_tickCount % m_interfaces.size();
            m_udpSocket->setMulticastInterface(m_interfaces.at(m_lastInterfaceIndex));
        }
        const qint64 written = m_udpSocket->writeDatagram(m_searchMessage, m_target, m_targetPort);
        failed = written != m_searchMessage.size();
    }
    if (failed) {
        qDebug() << "UDP Send ERR" << "udpRestart";
        udpRestart();
    }
}

void UdpMachineList::ageList()
{
    QList<UdpMachineNode*> gone;
    lockList();
    for (int i = 0; i < m_machineList.size();) {
        UdpMachineNode* node = m_machineList.at(i);
        if (!node->isLoopback() && !node->isManualIp())
            node->setAge(node->age() + 1);
        if (node->age() > kMaxAge)
            gone.append(m_machineList.takeAt(i));
        else
            ++i;
    }
    unlockList();
    if (gone.isEmpty())
        return;
    emit machineListChanged();
    for (UdpMachineNode* node : std::as_const(gone))
        node->deleteLater();
}

void UdpMachineList::slot_udpReceived()
{
    bool changed = false;
    int count = 0;
    while (m_udpSocket && m_udpSocket->hasPendingDatagrams() && count++ < kMaxDatagramsPerRead) {
        const qint64 size = m_udpSocket->pendingDatagramSize();
        QHostAddress sender;
        if (size < 0 || size > kMaxReplySize) {
            char discard = 0;
            if (m_udpSocket->readDatagram(&discard, 0, &sender) < 0)
                break;
            qDebug() << "slot_udpReceived" << "dropped datagram of size" << size << "from" << sender.toString();
            continue;
        }
        QByteArray datagram(size, Qt::Uninitialized);
        const qint64 got = m_udpSocket->readDatagram(datagram.data(), size, &sender);
        if (got < 0)
            break;
        datagram.truncate(got);
        if (datagram.isEmpty())
            continue;
        if (addReply(datagram, sender))
            changed = true;
    }
    if (changed)
        emit machineListChanged();
}

bool UdpMachineList::addReply(const QByteArray& datagram, const QHostAddress& sender)
{
    auto node = std::make_unique<UdpMachineNode>(datagram, sender, m_identifier);
    if (!node->isIdentified())
        return false;
    bool changed = false;
    lockList();
    UdpMachineNode* listed = nullptr;
    for (UdpMachineNode* candidate : std::as_const(m_machineList)) {
        if (candidate->ipaddr() == node->ipaddr()) {
            listed = candidate;
            break;
        }
    }
    if (listed) {
        listed->setAge(0);
        changed = listed->updateFrom(*node);
    } else if (m_machineList.size() < kMaxConsoles) {
        // Parented so QML never takes a node for its own to collect.
        node->setParent(this);
        m_machineList.append(node.release());
        changed = true;
    } else {
        qDebug() << "addReply" << "list full, ignored" << node->ipaddr();
    }
    unlockList();
    return changed;
}

void UdpMachineList::slot_error(QAbstractSocket::SocketError err)
{
    qDebug() << "slot_error" << err;
    QTimer::singleShot(kErrorRestartDelayMs, this, &UdpMachineList::udpRestart);
}

void UdpMachineList::udpRestart()
{
    // An error reported just before the screen stopped discovery must not restart it.
    if (!m_udpSocket)
        return;
    qDebug() << "udpRestart";
    stop();
    // Started again from the event loop; the UI keeps running meanwhile.
    if (!m_restartTimer) {
        m_restartTimer = new QTimer(this);
        m_restartTimer->setSingleShot(true);
        connect(m_restartTimer, &QTimer::timeout, this, [this] {
            if (!m_restartPending)
                return;
            m_restartPending = false;
            start();
        });
    }
    m_restartPending = true;
    m_restartTimer->start(kRestartWaitMs);
}

void UdpMachineList::sleepCheck()
{
    const qint64 now = m_clock();
    if (m_lastSleepCheck >= 0 && now - m_lastSleepCheck > kSleepGapMs) {
        qDebug() << "sleepCheck" << QStringLiteral("sleep or timelag 発生");
        if (m_onlineQuery && m_onlineQuery())
            QTimer::singleShot(kLogoutDelayMs, this, &UdpMachineList::logoutRequest);
    }
    m_lastSleepCheck = now;
}

void UdpMachineList::onApplicationStateChanged(Qt::ApplicationState state)
{
    qDebug() << "comm: onApplicationStateChanged: " << state;
}

void UdpMachineList::logoutRequest()
{
    qDebug() << "logoutRequest";
    emit closeNetworkRequestToUI();
}

UdpMachineNode* UdpMachineList::getNodeFromIP(QString ip)
{
    for (UdpMachineNode* node : std::as_const(m_machineList)) {
        if (node->ipaddr() == ip)
            return node;
    }
    return nullptr;
}

void UdpMachineList::lockList()
{
    m_listMutex.lock();
}

void UdpMachineList::unlockList()
{
    m_listMutex.unlock();
}
