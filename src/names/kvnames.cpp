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
