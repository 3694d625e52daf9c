#pragma once

#include <QList>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

// Firmware versions of the console and its cards, and the versions this
// application requires.
class KvFirmwareVersions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString versionStringXrWtMain READ versionStringXrWtMain WRITE setVersionStringXrWtMain NOTIFY versionStringXrWtMainChanged)
public:
    static constexpr int kVersionLines = 12;

    explicit KvFirmwareVersions(QObject* parent = nullptr);
    ~KvFirmwareVersions() override;

    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString& serial);
    QString versionStringXrWtMain() const { return m_versionStringXrWtMain; }
    void setVersionStringXrWtMain(const QString& text);
    // Line 0-11 of the version information.
    void setVersionText(int line, const QString& text);
    QString versionText(int line) const { return m_versionTexts.value(line); }

    // The console's list of the firmware versions it requires, as JSON.
    void received_required_json(const QByteArray& json);
    QVariantMap requiredVersions() const { return m_requiredVersions; }

    QList<int> expectedHostVersion;
    QList<int> clientVersion;
    QString systemVersion;

Q_SIGNALS:
    void serialNumberChanged();
    void versionStringXrWtMainChanged();
    void versionTextChanged(int line);

private:
    QString m_serialNumber;
    QString m_versionStringXrWtMain;
    QList<QString> m_versionTexts = QList<QString>(kVersionLines);
    QVariantMap m_requiredVersions;
    // ==== version records of the console and its cards ====
public:
    // The text of a version record (DID address, record bytes up to the first NUL).
    void setVersionData(quint32 address, const QByteArray& bytes);
    QString versionData(quint32 address) const { return m_versionData.value(address); }
Q_SIGNALS:
    void versionDataChanged(quint32 address);
private:
    QHash<quint32, QString> m_versionData;
};
