#include "kvfirmwareversions.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

KvFirmwareVersions::KvFirmwareVersions(QObject* parent)
    : QObject(parent)
{
}

KvFirmwareVersions::~KvFirmwareVersions() = default;

void KvFirmwareVersions::setSerialNumber(const QString& serial)
{
    if (m_serialNumber == serial)
        return;
    m_serialNumber = serial;
    Q_EMIT serialNumberChanged();
}

void KvFirmwareVersions::setVersionStringXrWtMain(const QString& text)
{
    if (m_versionStringXrWtMain == text)
        return;
    m_versionStringXrWtMain = text;
    Q_EMIT versionStringXrWtMainChanged();
}

void KvFirmwareVersions::setVersionText(int line, const QString& text)
{
    if (line < 0 || line >= m_versionTexts.size() || m_versionTexts.at(line) == text)
        return;
    m_versionTexts[line] = text;
    Q_EMIT versionTextChanged(line);
}

void KvFirmwareVersions::received_required_json(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        // Keep the last good list: a damaged message must not erase it.
        qDebug() << "KvFirmwareVersions::received_required_json" << error.errorString();
        return;
    }
    m_requiredVersions = doc.object().toVariantMap();
}

void KvFirmwareVersions::setVersionData(WvDid::sEXDID exdid, const char* data)
{
    if (!data)
        return;
    // Only the first 64 bytes count, also of the 128-byte recorder record.
    constexpr int kTextBytes = 64;
    QString text = QString::fromLatin1(data, kTextBytes);
    text.replace(QChar(0), QLatin1Char(' '));
    text = text.trimmed();
    qDebug() << "void KvFirmwareVersions::setVersionData(WvDid::sEXDID, char*)" << Qt::hex << exdid.did << exdid.index
             << Qt::dec << text;
    if (exdid.did != WvDid::KDID_XRWTVersion)
        return;

    // 14 leading characters, the main version with its build, then ", FPGA Ver " and the FPGA version.
    constexpr int kLeading = 14;
    qDebug() << "XRWT original" << text;
    if (text.isEmpty())
        return;
    const QStringList pieces = text.split(QStringLiteral(", FPGA Ver "));
    if (pieces.size() < 2)
        return;
    qDebug() << "strList" << pieces << pieces.first() << pieces.first().mid(kLeading);
    QString main = pieces.first().mid(kLeading);
    main.replace(QStringLiteral("Build"), QStringLiteral("build"));
    m_versionStringXrWtMain = main.simplified();
    Q_EMIT versionStringXrWtMainChanged();
    qDebug() << "XRWT MAIN" << m_versionStringXrWtMain;
    const QString fpga = QStringLiteral("Ver ") + pieces.at(1).split(QLatin1Char(' ')).first();
    if (m_versionStringXrWtFpga != fpga) {
        m_versionStringXrWtFpga = fpga;
        Q_EMIT versionStringXrWtFpgaChanged();
    }
    qDebug() << "XRWT FPGA" << m_versionStringXrWtFpga;
}
