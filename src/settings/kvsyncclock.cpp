#include "kvsyncclock.h"

namespace {
enum class Band { Other, Fs48, Fs96 };

Band bandOf(int hz)
{
    if (hz >= 47521 && hz <= 48479)
        return Band::Fs48;
    if (hz >= 95041 && hz <= 96959)
        return Band::Fs96;
    return Band::Other;
}
} // namespace

KvSyncClock::KvSyncClock(QObject* parent)
    : QObject(parent)
{
}

KvSyncClock::~KvSyncClock() = default;

#define KV_CLOCK_PLAIN(setter, member, signal)  \
    void KvSyncClock::setter(int value)         \
    {                                           \
        if (member == value)                    \
            return;                             \
        member = value;                         \
        Q_EMIT signal(value);                   \
    }
KV_CLOCK_PLAIN(setSystemFs, m_systemFs, systemFsChanged)
KV_CLOCK_PLAIN(setClockMaster, m_clockMaster, clockMasterChanged)
KV_CLOCK_PLAIN(setWordOutMode, m_wordOutMode, wordOutModeChanged)
#undef KV_CLOCK_PLAIN

void KvSyncClock::setDanteSampleRateChanging(int value)
{
    if (m_danteSampleRateChanging == value)
        return;
    m_danteSampleRateChanging = value;
    Q_EMIT danteSampleRateChangingChanged();
}

void KvSyncClock::setLockStatusAt(int input, int status)
{
    if (input < 0 || input >= m_lockStatusTbl.size())
        return;
    m_lockStatusTbl[input] = status;
}

void KvSyncClock::setExternalFs(int input, int hz)
{
    if (input < 0 || input >= m_externalFsTbl.size() || m_externalFsTbl.at(input) == hz)
        return;
    const int old = m_externalFsTbl.at(input);
    m_externalFsTbl[input] = hz;
    Q_EMIT externalFsTblChanged(m_externalFsTbl);
    if (input < 3)
        return;
    const Band from = bandOf(old);
    const Band to = bandOf(hz);
    if ((from == Band::Fs48 && to == Band::Fs96) || (from == Band::Fs96 && to == Band::Fs48))
        Q_EMIT slotFsChanged(input);
    Q_EMIT externalFsTblSlotChanged();
}

void KvSyncClock::setSlotCardSampleRate(int slot, int value)
{
    if (slot < 0 || slot >= m_slotCardSampleRate.size() || m_slotCardSampleRate.at(slot) == value)
        return;
    m_slotCardSampleRate[slot] = value;
    Q_EMIT slotCardSampleRateChanged(m_slotCardSampleRate);
}

void KvSyncClock::setAesClockMaster(int slot, int value)
{
    if (slot < 0 || slot >= m_aesClockMaster.size() || m_aesClockMaster.at(slot) == value)
        return;
    m_aesClockMaster[slot] = value;
    Q_EMIT aesClockMasterChanged(m_aesClockMaster);
}

void KvSyncClock::setClockSyncType(int index, bool on)
{
    if (index < 0 || index >= m_clockSyncType.size() || m_clockSyncType.at(index) == on)
        return;
    m_clockSyncType[index] = on;
    Q_EMIT clockSyncTypeChanged(m_clockSyncType);
}
