#pragma once

#include <QObject>
#include <QString>

class QByteArray;
class QHostAddress;

// One console as seen in its SSDP reply.
class UdpMachineNode : public QObject
{
    Q_OBJECT
    // Declared for QML; a listed node's values change only together with the
    // list's machineListChanged, so these are never emitted.
    Q_PROPERTY(int modelId READ modelId NOTIFY modelIdChanged)
    Q_PROPERTY(QString nickName READ nickName NOTIFY nickNameChanged)
    Q_PROPERTY(QString ipaddr READ ipaddr NOTIFY ipaddrChanged)

public:
    // Console model words of the identifier line.
    static const char* const k16FaderModel;
    static const char* const k24FaderModel;

    explicit UdpMachineNode(QObject* parent = nullptr);
    // Parses a reply; a datagram that is not valid UTF-8 leaves the node unidentified.
    UdpMachineNode(const QByteArray& datagram, const QHostAddress& sender, const QString& identifier,
                   QObject* parent = nullptr);
    ~UdpMachineNode() override;

    int modelId() const { return m_modelId; }
    QString nickName() const { return m_nickName; }
    QString ipaddr() const { return m_ipaddr; }
    QString model() const { return m_model; }
    QString version() const { return m_version; }
    QString uuid() const { return m_uuid; }
    bool isManualIp() const { return m_manualIp; }
    bool isLoopback() const { return m_loopback; }
    bool isIdentified() const { return m_identified; }
    int age() const { return m_age; }

    void setAge(int age) { m_age = age; }
    // Takes over model, name, version and uuid of a newer reply; true when one differed.
    bool updateFrom(const UdpMachineNode& newer);

signals:
    void modelIdChanged();
    void nickNameChanged();
    void ipaddrChanged();

private:
    void parse(const QString& text, const QString& identifier);

    int m_modelId = 0;
    QString m_nickName;
    QString m_ipaddr;
    QString m_model;
    QString m_version;
    QString m_uuid;
    bool m_manualIp = false;
    bool m_loopback = false;
    bool m_identified = false;
    int m_age = 0;
};
