#include "kvexternaldante.h"

KvExternalDante::KvExternalDante(QObject* parent)
    : QObject(parent)
{
}

KvExternalDante::KvExternalDante(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

KvExternalDante::~KvExternalDante() = default;

quint16 KvExternalDante::tempPreampControlDevice(int screenId) const
{
    return (screenId >= 0 && screenId < 4) ? m_tempPreampDevice[screenId] : kNoDevice;
}

void KvExternalDante::setTempPreampControlDevice(int screenId, quint16 device)
{
    if (screenId >= 0 && screenId < 4)
        m_tempPreampDevice[screenId] = device;
}
