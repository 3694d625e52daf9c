#pragma once

#include <QObject>
#include <QString>

// The console's own Dante module.
class KvInternalDante : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion NOTIFY softwareVersionChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(QString moduleModelName READ moduleModelName NOTIFY moduleModelNameChanged)
public:
    explicit KvInternalDante(QObject* parent = nullptr);
    ~KvInternalDante() override;

    QString deviceName() const { return m_deviceName; }
    // NUL characters are removed.
    void setDeviceName(const QString& name);
    QString softwareVersion() const { return m_softwareVersion; }
    void setSoftwareVersion(const QString& text);
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString& text);
    QString moduleModelName() const { return m_moduleModelName; }
    void setModuleModelName(const QString& text);

Q_SIGNALS:
    void deviceNameChanged();
    void softwareVersionChanged();
    void firmwareVersionChanged();
    void moduleModelNameChanged();

private:
    QString m_deviceName;
    QString m_softwareVersion;
    QString m_firmwareVersion;
    QString m_moduleModelName;
};
