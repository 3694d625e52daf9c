#pragma once

#include <QList>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "did/wvdid.h"

// Firmware versions of the console and its cards, and the versions this
// application requires.
class KvFirmwareVersions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString versionStringXrWtFpga READ versionStringXrWtFpga NOTIFY versionStringXrWtFpgaChanged)
    Q_PROPERTY(QString versionStringXrWtMain READ versionStringXrWtMain WRITE setVersionStringXrWtMain NOTIFY versionStringXrWtMainChanged)
    Q_PROPERTY(QString appVer READ appVer NOTIFY appVerChanged)
public:
    static constexpr int kVersionLines = 12;

    explicit KvFirmwareVersions(QObject* parent = nullptr);
    ~KvFirmwareVersions() override;

    // This application's own version text.
    QString appVer() const { return QStringLiteral("V2.3.1 build 1937"); }
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString& serial);
    QString versionStringXrWtMain() const { return m_versionStringXrWtMain; }
    void setVersionStringXrWtMain(const QString& text);
    // A version DID's record (64 bytes of Latin-1 text count). The recorder card's
    // KDID_XRWTVersion sets its main and FPGA version texts; the console's own
    // version DIDs are only logged so far.
    void setVersionData(WvDid::sEXDID exdid, const char* data);
    QString versionStringXrWtFpga() const { return m_versionStringXrWtFpga; }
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
    void appVerChanged();
    void versionStringXrWtMainChanged();
    void versionStringXrWtFpgaChanged();
    void versionTextChanged(int line);

private:
    QString m_serialNumber;
    QString m_versionStringXrWtMain;
    QString m_versionStringXrWtFpga;
    QList<QString> m_versionTexts = QList<QString>(kVersionLines);
    QVariantMap m_requiredVersions;
};
