#include "kvinternaldante.h"

KvInternalDante::KvInternalDante(QObject* parent)
    : QObject(parent)
{
}

KvInternalDante::~KvInternalDante() = default;

void KvInternalDante::setDeviceName(const QString& name)
{
    QString clean = name;
    clean.remove(QChar(u'\0'));
    if (m_deviceName == clean)
        return;
    m_deviceName = clean;
    Q_EMIT deviceNameChanged();
}

void KvInternalDante::setSoftwareVersion(const QString& text)
{
    if (m_softwareVersion == text)
        return;
    m_softwareVersion = text;
    Q_EMIT softwareVersionChanged();
}

void KvInternalDante::setFirmwareVersion(const QString& text)
{
    if (m_firmwareVersion == text)
        return;
    m_firmwareVersion = text;
    Q_EMIT firmwareVersionChanged();
}

void KvInternalDante::setModuleModelName(const QString& text)
{
    if (m_moduleModelName == text)
        return;
    m_moduleModelName = text;
    Q_EMIT moduleModelNameChanged();
}
