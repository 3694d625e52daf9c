#include "kvnames.h"

KvNames::KvNames(QObject* parent)
    : QObject(parent)
{
}

KvNames::~KvNames() = default;

void KvNames::setPortNameSelect(int value)
{
    m_portNameSelect = value;
    QMetaObject::invokeMethod(
        this, [this, value] { Q_EMIT portNameSelectChanged(value); }, Qt::QueuedConnection);
}

void KvNames::setModuleNameSelect(int value)
{
    m_moduleNameSelect = value;
    QMetaObject::invokeMethod(
        this, [this, value] { Q_EMIT moduleNameSelectChanged(value); }, Qt::QueuedConnection);
}

void KvNames::setModuleNameUpperSelect(int value)
{
    m_moduleNameUpperSelect = value;
    QMetaObject::invokeMethod(
        this, [this, value] { Q_EMIT moduleNameUpperSelectChanged(value); }, Qt::QueuedConnection);
}

void KvNames::setInputPortName(int port, const QString& name)
{
    if (port < 0 || port >= kInputPorts || m_inputPortNames.value(port) == name)
        return;
    if (m_inputPortNames.size() < kInputPorts)
        m_inputPortNames.resize(kInputPorts);
    m_inputPortNames[port] = name;
    Q_EMIT inputPortNamesChanged();
}

void KvNames::setOutputPortName(int port, const QString& name)
{
    if (port < 0 || port >= kOutputPorts || m_outputPortNames.value(port) == name)
        return;
    if (m_outputPortNames.size() < kOutputPorts)
        m_outputPortNames.resize(kOutputPorts);
    m_outputPortNames[port] = name;
    Q_EMIT outputPortNamesChanged();
}

void KvNames::savePortNames()
{
}
