#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class KvExDanteDevice;
class WvDataManager;

// External Dante I/O devices seen by the console.
class KvExternalDante : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> exDanteDevice READ exDanteDevice CONSTANT)
    Q_PROPERTY(QList<bool> isLaterState READ isLaterState NOTIFY isLaterStateChanged)
    Q_PROPERTY(QStringList nameOfDeviceRequestingPreampControl READ nameOfDeviceRequestingPreampControl NOTIFY nameOfDeviceRequestingPreampControlChanged)
public:
    static constexpr quint16 kNoDevice = 0xFFFF;
    static constexpr int kRealDevices = 256;
    static constexpr int kMountSlots = 4;

    explicit KvExternalDante(QObject* parent = nullptr);
    KvExternalDante(WvDataManager* manager, QObject* parent);
    ~KvExternalDante() override;

    // 256 real devices (0-255) and one virtual device per mount slot (256-259).
    QList<QObject*> exDanteDevice() const { return m_devices; }
    KvExDanteDevice* device(int index) const;
    QList<bool> isLaterState() const { return m_isLaterState; }
    void setIsLaterState(int slot, bool later);
    QStringList nameOfDeviceRequestingPreampControl() const { return m_nameOfDeviceRequestingPreampControl; }
    void setNameOfDeviceRequestingPreampControl(int slot, const QString& name);

    // Device index under temporary preamp control, per screen 0-3.
    quint16 tempPreampControlDevice(int screenId) const;
    void setTempPreampControlDevice(int screenId, quint16 device);

Q_SIGNALS:
    void isLaterStateChanged();
    void nameOfDeviceRequestingPreampControlChanged();

private:
    void createDevices();

    WvDataManager* m_manager = nullptr;
    QList<QObject*> m_devices;
    QList<bool> m_isLaterState = QList<bool>(kMountSlots, false);
    QStringList m_nameOfDeviceRequestingPreampControl = QStringList(kMountSlots);
    quint16 m_tempPreampDevice[4] = {kNoDevice, kNoDevice, kNoDevice, kNoDevice};
};
