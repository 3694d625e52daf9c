#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class KvNames;
class KvExternalDante;
class KvExDanteRouting;
class KvExDanteDevice;
class KvInternalDante;
class KvSyncClock;
class KvSlotSetting;

// What a port follows to find the stage-box channel it reaches; owned by the
// names model and set once when the console objects exist.
struct KvPortSources {
    KvExternalDante* externalDante = nullptr;
    KvInternalDante* internalDante = nullptr;
    KvSyncClock* syncClock = nullptr;
    KvSlotSetting* slot[2] = {nullptr, nullptr};
    // Channels of option-card slot 0 or 1, inputs or outputs.
    std::function<int(bool input, int slot)> slotChNum;
};

// The name of one router input or output: the user's name when the port has
// one, else its fixed name from the port number, or the stage-box channel it
// reaches when a mounted external Dante device serves it.
class KvPortName : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString shortName READ shortName NOTIFY shortNameChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString userShortName READ userShortName NOTIFY userNameChanged)
    Q_PROPERTY(QString orgUserName READ orgUserName NOTIFY orgUserNameChanged)
    Q_PROPERTY(QString fixedName READ fixedName CONSTANT)
    Q_PROPERTY(QString fixedShortName READ fixedShortName CONSTANT)
    Q_PROPERTY(QString fixedSbName READ fixedSbName NOTIFY fixedSbNameChanged)
    Q_PROPERTY(QString fixedSbShortName READ fixedSbShortName NOTIFY fixedSbShortNameChanged)
    Q_PROPERTY(int sbIndex READ sbIndex NOTIFY sbIndexChanged)
    Q_PROPERTY(bool exDanteRouting READ exDanteRouting NOTIFY exDanteRoutingChanged)
    Q_PROPERTY(int sbPortNum READ sbPortNum NOTIFY sbPortNumChanged)
    Q_PROPERTY(int mountIndex READ mountIndex NOTIFY mountIndexChanged)
    Q_PROPERTY(int danteIndex READ danteIndex NOTIFY danteIndexChanged)
    Q_PROPERTY(bool enable READ enable NOTIFY enableChanged)
    Q_PROPERTY(bool isMounted READ isMounted NOTIFY isMountedChanged)
    Q_PROPERTY(bool exDevice READ exDevice NOTIFY exDeviceChanged)
    Q_PROPERTY(int unitId READ unitId NOTIFY unitIdChanged)
    Q_PROPERTY(bool isVirtual READ isVirtual NOTIFY isVirtualChanged)
public:
    KvPortName(KvNames* names, const QString& userName, int port, bool input);
    ~KvPortName() override;

    int port() const { return m_port; }
    bool isInput() const { return m_input; }
    QString name() const;
    QString shortName() const;
    QString userName() const;
    QString userShortName() const;
    QString orgUserName() const { return m_userName; }
    QString fixedName() const { return m_fixedName; }
    QString fixedShortName() const { return m_fixedShortName; }
    QString fixedSbName() const;
    QString fixedSbShortName() const;
    int sbIndex() const { return m_sbIndex; }
    bool exDanteRouting() const;
    int sbPortNum() const { return m_sbPortNum; }
    int mountIndex() const { return m_mountIndex; }
    int danteIndex() const { return m_danteIndex; }
    bool enable() const { return m_enable; }
    bool isMounted() const { return m_isMounted; }
    bool exDevice() const;
    int unitId() const { return m_unitId; }
    bool isVirtual() const { return m_isVirtual; }
    // The port can carry a user name (not whether one is set).
    Q_INVOKABLE bool haveUserName() const { return nameable(); }
    Q_INVOKABLE void dumpDebugMessage() const;

    // NUL characters are dropped; ports that cannot carry a name ignore it.
    void setUserName(const QString& name);
    // Starts following the stage-box sources; called once by the names model.
    void follow(const KvPortSources* sources);

    static QString fixedInputName(int port, bool shortForm);
    static QString fixedOutputName(int port, bool shortForm);

public Q_SLOTS:
    void checkName();
    void emitSignals();
    void updateSbIndex();
    void updateExDanteRouting();
    void updateSbPortNum();
    void updateMountIndex();
    void updateDanteIndex();
    void updateEnable();
    void updateIsMounted();
    void updateExDevice();
    void updateUnitId();
    void updateIsVirtual();

Q_SIGNALS:
    void nameChanged();
    void shortNameChanged();
    void userNameChanged();
    void orgUserNameChanged();
    void fixedSbNameChanged();
    void fixedSbShortNameChanged();
    void sbIndexChanged();
    void exDanteRoutingChanged();
    void sbPortNumChanged();
    void mountIndexChanged();
    void danteIndexChanged();
    void enableChanged();
    void isMountedChanged();
    void exDeviceChanged();
    void unitIdChanged();
    void isVirtualChanged();

private:
    bool nameable() const;
    bool at96k() const;
    int slotOf() const;
    // Channel within the Dante or slot kind (1-64), 0 for other ports.
    int kindChannel() const;
    bool slotPortHoldsDanteEntry(int slot) const;
    QString unitText() const;

    KvNames* m_names;
    const KvPortSources* m_sources = nullptr;
    int m_port;
    bool m_input;
    QString m_userName;
    QString m_fixedName;
    QString m_fixedShortName;
    int m_sbIndex = -1;
    QPointer<KvExDanteRouting> m_routing;
    int m_sbPortNum = 0;
    int m_mountIndex = -1;
    int m_danteIndex = -1;
    bool m_enable = false;
    bool m_isMounted = false;
    QPointer<KvExDanteDevice> m_device;
    int m_unitId = 0;
    bool m_isVirtual = false;
};
