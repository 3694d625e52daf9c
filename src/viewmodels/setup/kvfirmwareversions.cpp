#include "kvfirmwareversions.h"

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
