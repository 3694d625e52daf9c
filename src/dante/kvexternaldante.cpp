#include "kvexternaldante.h"

#include "dante/kvexdantedevice.h"

KvExternalDante::KvExternalDante(QObject* parent)
    : QObject(parent)
{
    createDevices();
}

KvExternalDante::KvExternalDante(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
    createDevices();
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

void KvExternalDante::createDevices()
{
    for (int i = 0; i < kRealDevices + kMountSlots; ++i)
        m_devices.append(new KvExDanteDevice(this));
}

KvExDanteDevice* KvExternalDante::device(int index) const
{
    if (index < 0 || index >= m_devices.size())
        return nullptr;
    return static_cast<KvExDanteDevice*>(m_devices.at(index));
}

void KvExternalDante::setIsLaterState(int slot, bool later)
{
    if (slot < 0 || slot >= m_isLaterState.size() || m_isLaterState.at(slot) == later)
        return;
    m_isLaterState[slot] = later;
    Q_EMIT isLaterStateChanged();
}

void KvExternalDante::setNameOfDeviceRequestingPreampControl(int slot, const QString& name)
{
    if (slot < 0 || slot >= m_nameOfDeviceRequestingPreampControl.size()
        || m_nameOfDeviceRequestingPreampControl.at(slot) == name)
        return;
    m_nameOfDeviceRequestingPreampControl[slot] = name;
    Q_EMIT nameOfDeviceRequestingPreampControlChanged();
}
