#include "kvslotsetting.h"

KvSlotSetting::KvSlotSetting(QObject* parent)
    : QObject(parent)
{
}

KvSlotSetting::~KvSlotSetting() = default;

void KvSlotSetting::setType(SlotType type)
{
    m_type = type;
    Q_EMIT typeChanged(int(type));
}

void KvSlotSetting::setLastType(SlotType type)
{
    m_lastType = type;
    Q_EMIT lastTypeChanged(int(type));
}

#define KV_SLOT_ALWAYS(setter, member, signal, T) \
    void KvSlotSetting::setter(T value)           \
    {                                             \
        member = value;                           \
        Q_EMIT signal(value);                     \
    }
KV_SLOT_ALWAYS(setMadiIn, m_madiIn, madiInChanged, bool)
KV_SLOT_ALWAYS(setMadiOutCh, m_madiOutCh, madiOutChChanged, bool)
KV_SLOT_ALWAYS(setMadiOutFr, m_madiOutFr, madiOutFrChanged, bool)
KV_SLOT_ALWAYS(setMadiEq, m_madiEq, madiEqChanged, bool)
KV_SLOT_ALWAYS(setDanteAvailable, m_danteAvailable, danteAvailableChanged, bool)
KV_SLOT_ALWAYS(setMadiFrame, m_madiFrame, madiFrameChanged, const QString&)
KV_SLOT_ALWAYS(setStatus, m_status, statusChanged, const QString&)
#undef KV_SLOT_ALWAYS

#define KV_SLOT_ELEMENT(setter, member, signal, T) \
    void KvSlotSetting::setter(int index, T value) \
    {                                              \
        if (index < 0 || index >= member.size())   \
            return;                                \
        member[index] = value;                     \
        Q_EMIT signal(member);                     \
    }
KV_SLOT_ELEMENT(setJb16Src, m_jb16Src, jb16SrcChanged, bool)
KV_SLOT_ELEMENT(setJb16LockStatus, m_jb16LockStatus, jb16LockStatusChanged, int)
KV_SLOT_ELEMENT(setAnalogOutputAttenuator, m_analogOutputAttenuator, analogOutputAttenuatorChanged, double)
KV_SLOT_ELEMENT(setJb16OperatingFrequency, m_jb16OperatingFrequency, jb16OperatingFrequencyChanged, int)
#undef KV_SLOT_ELEMENT
