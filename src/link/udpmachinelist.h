#pragma once

#include <functional>

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QObject>
#include <QTimer>
#include <QAbstractSocket>

#include "link/udpcb.h"
#include "link/udpmachinenode.h"

class QUdpSocket;

// Console discovery (SSDP): while started, searches every 1111 ms through one
// network interface per tick and keeps the list of consoles that answer.
// Independently, a 1000 ms sleep check asks the UI to end a remote connection
// after the computer slept or the program stalled.
//
// A default-constructed list searches nowhere: started, it listens and keeps its
// list, but sends nothing until the application calls enableMulticastSearch()
// (or a test sets a loopback target with setSearchTarget()).
class UdpMachineList : public QObject, public UdpCB
{
    Q_OBJECT
    Q_PROPERTY(QList<UdpMachineNode*> machineList READ machineList NOTIFY machineListChanged)
    Q_PROPERTY(bool virtualDevice READ virtualDevice NOTIFY virtualDeviceChanged)

public:
    // The maker's host name that starts a console's identifier line.
    static const char* const kDefaultIdentifier;

    explicit UdpMachineList(QObject* parent = nullptr);
    ~UdpMachineList() override;

    // The application's search: the SSDP group 239.255.255.250:1900 through every
    // IPv4 interface with a broadcast address, in turn. Does nothing while the
    // environment variable AURIVOX_NO_MULTICAST is set (the test runs set it).
    void enableMulticastSearch();
    // Search target and the interfaces to rotate over; an empty list sends nothing.
    void setSearchTarget(const QHostAddress& address, quint16 port, const QList<QNetworkInterface>& interfaces);
    // Address the discovery socket binds to at start (any IPv4 address by default).
    void setBindAddress(const QHostAddress& address) { m_bindAddress = address; }
    void setIdentifier(const QString& identifier) { m_identifier = identifier; }
    QString identifier() const { return m_identifier; }
    // Whether a console link is up; by default the packet link's flag (through the hooks).
    void setOnlineQuery(std::function<bool()> query) { m_onlineQuery = std::move(query); }
    // Time source of the sleep check, milliseconds since the epoch.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    QList<UdpMachineNode*> machineList() const { return m_machineList; }
    bool virtualDevice() const;
    bool isStarted() const { return m_udpSocket != nullptr; }
    quint16 localPort() const;
    int tickCount() const { return m_tickCount; }
    // Interface index of the last search sent, -1 before any.
    int lastInterfaceIndex() const { return m_lastInterfaceIndex; }

    // One search tick (what the search timer runs): send, then age the list.
    void searchTick();
    // Adds or updates the console a reply describes; true when the list changed.
    // Does not emit machineListChanged (the caller does, once per batch).
    bool addReply(const QByteArray& datagram, const QHostAddress& sender);

    // Kept for the data manager's debug hook; does nothing.
    void sendDbgMsg(const QString& file, const QString& func);
    Q_INVOKABLE void sendDbgMsg(const QString& file, const QString& func, int line);
    Q_INVOKABLE void udpStartStop(bool arg);
    Q_INVOKABLE void kickVirtualDevice();

    void lockList() override;
    void unlockList() override;

signals:
    void toUiNode(QString arg_str_JSON);
    void toUiInform(QString arg_act, QString arg_data);
    void machineListChanged();
    void virtualDeviceChanged();
    void errorUdp();
    void closeNetworkRequestToUI();

public slots:
    void slot_udpReceived();
    void slot_error(QAbstractSocket::SocketError err);

private slots:
    void sleepCheck();

public slots:
    void onApplicationStateChanged(Qt::ApplicationState state);
    void logoutRequest();
    void udpRestart();
    UdpMachineNode* getNodeFromIP(QString ip);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void start();
    void stop();
    void buildInterfaceLists();
    void send();
    void ageList();

    QList<UdpMachineNode*> m_machineList;
    QMutex m_listMutex;
    int m_searchTimerId = 0;
    int m_tickCount = 0;
    QUdpSocket* m_udpSocket = nullptr;
    QMutex m_sendMutex;
    bool m_chooseInterface = false;
    QList<QNetworkAddressEntry> m_addressEntries;
    QList<QNetworkInterface> m_interfaces;
    QByteArray m_searchMessage;
    UdpMachineNode m_virtualDeviceNode;
    mutable bool m_virtualDevice = false;
    QTimer m_sleepTimer;
    qint64 m_lastSleepCheck = -1;

    QString m_identifier;
    QHostAddress m_bindAddress;
    QHostAddress m_target;
    quint16 m_targetPort = 0;
    bool m_useSystemInterfaces = false;
    QList<QNetworkInterface> m_fixedInterfaces;
    int m_lastInterfaceIndex = -1;
    bool m_restartPending = false;
    QTimer* m_restartTimer = nullptr;
    std::function<bool()> m_onlineQuery;
    std::function<qint64()> m_clock;
};
