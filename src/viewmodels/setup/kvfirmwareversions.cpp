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

void KvFirmwareVersions::setVersionData(quint32 address, const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    const QString text = QString::fromLatin1(end < 0 ? bytes : bytes.left(end)).trimmed();
    if (m_versionData.value(address) == text && m_versionData.contains(address))
        return;
    m_versionData.insert(address, text);
    Q_EMIT versionDataChanged(address);
}
