// setData: sync clock and option cards (0xF300-0xF350).
#include "wvdatamanager.h"

#include <QDebug>

#include "data/didreadings.h"
#include "settings/kvslotsetting.h"
#include "settings/kvsyncclock.h"

namespace {
constexpr int kSlotBit = 8;
constexpr int kAesLines = 8;
constexpr int kAnalogOutputs = 16;
constexpr int kOperatingFrequencies = 8;
constexpr int kMadiWideMode = 32;
constexpr int kLastCardType = KvSlotSetting::UNKNOWN;

// Slot of a slot DID: bit 8 of the index; the low byte is the card's line or output.
int slotOf(int index)
{
    return index >> kSlotBit & 1;
}

int lineOf(int index)
{
    return index & 0xFF;
}

// "64ch/32ch ", "32ch ": the trailing blank belongs to the text.
QString madiChannelModeText(int channels)
{
    if (channels > kMadiWideMode)
        return QStringLiteral("%1ch/%2ch ").arg(channels).arg(channels / 2);
    return QStringLiteral("%1ch ").arg(channels);
}
} // namespace

bool WvDataManager::setDataSyncClock(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    const int index = exdid.index;
    KvSyncClock* clock = m_syncClock;
    auto* card = indexIn(slotOf(index), m_slot.size()) ? qobject_cast<KvSlotSetting*>(m_slot.at(slotOf(index)))
                                                       : nullptr;
    switch (exdid.did) {
    case WvDid::KDID_AudioLockStatus:
        if (clock && data) {
            for (int i = 0; i < KvSyncClock::kClockInputs; ++i) {
                clock->setLockStatusAt(i, data[i]);
                Q_EMIT clock->lockStatusTblChanged(clock->lockStatusTbl());
            }
        }
        return true;
    case WvDid::KDID_ClockMaster:
        if (clock)
            clock->setClockMaster(value);
        return true;
    case WvDid::KDID_SystemFs:
        if (clock)
            clock->setSystemFs(value == 3 ? 96 : 48);
        return true;
    case WvDid::KDID_WordSelect:
        if (clock)
            clock->setWordOutMode(value);
        return true;
    case WvDid::KDID_ExternalFS:
        if (clock && indexIn(lineOf(index), KvSyncClock::kClockInputs))
            clock->setExternalFs(lineOf(index), value);
        return true;
    case WvDid::KDID_SlotCardSampleRate:
        if (clock && indexIn(lineOf(index), KvSyncClock::kSlots))
            clock->setSlotCardSampleRate(lineOf(index), value == 0 || value == 1 ? value : -1);
        return true;
    case WvDid::KDID_ClockSyncType:
        qDebug().noquote() << QString::asprintf("=== GET GET GET  KDID_ClockSyncType === : %d", value);
        if (clock && indexIn(index, KvSyncClock::kClockSyncTypes))
            clock->setClockSyncType(index, asBool(value));
        return true;
    case WvDid::KDID_JB16_ClockLine:
        if (clock)
            clock->setAesClockMaster(slotOf(index), value);
        return true;
    case WvDid::KDID_AudioInterface:
    case WvDid::KDID_LastAudioInterface:
    case WvDid::KDID_Madi56chMode:
    case WvDid::KDID_MadiInputSelect:
    case WvDid::KDID_2xFsMadiOutputFrame:
    case WvDid::KDID_MadiEqualizerOFF:
    case WvDid::KDID_MadiInStat_96kFrame:
    case WvDid::KDID_MadiInStat_ChMode:
    case WvDid::KDID_DanteAvailable:
    case WvDid::KDID_JB16_SRC:
    case WvDid::KDID_JB16_LockStatus:
    case WvDid::KDID_JB16_Operating_Frequency:
    case WvDid::KDID_GH16Out_Level:
        if (!card)
            return true;
        break;
    default:
        // The gaps of the range are the module fallback's.
        return false;
    }
    const int slot = slotOf(index);
    switch (exdid.did) {
    case WvDid::KDID_AudioInterface: {
        qDebug() << "KDID_AudioInterface" << slot << value;
        // A type outside the enum (only a direct caller can send one) reads as unknown.
        card->setType(KvSlotSetting::SlotType(value >= 0 && value <= kLastCardType ? value : kLastCardType));
        if (indexIn(slot, m_slotCardNameArray.size())) {
            m_slotCardNameArray[slot] = slotCardName(slot);
            Q_EMIT slotCardNameArrayChanged();
        }
        if (value == KvSlotSetting::reserved || value >= KvSlotSetting::UNKNOWN || value < 0)
            qDebug() << "KDID_AudioInterface" << value << "not implemented";
        else
            requestSlotCardParams(slot, value);
        Q_EMIT sig_slotChanged();
        return true;
    }
    case WvDid::KDID_LastAudioInterface:
        card->setLastType(KvSlotSetting::SlotType(value >= 0 && value <= kLastCardType ? value : kLastCardType));
        return true;
    case WvDid::KDID_Madi56chMode:
        card->setMadiOutCh(asBool(value));
        return true;
    case WvDid::KDID_MadiInputSelect:
        card->setMadiIn(value == 0);
        return true;
    case WvDid::KDID_2xFsMadiOutputFrame:
        card->setMadiOutFr(value == 0);
        return true;
    case WvDid::KDID_MadiEqualizerOFF:
        card->setMadiEq(asBool(value));
        return true;
    case WvDid::KDID_MadiInStat_96kFrame:
        card->setMadiFrame(value != 0 ? QStringLiteral("96 KFrame") : QStringLiteral("48 KFrame"));
        return true;
    case WvDid::KDID_MadiInStat_ChMode:
        card->setStatus(madiChannelModeText(value));
        return true;
    case WvDid::KDID_DanteAvailable:
        card->setDanteAvailable(asBool(value));
        return true;
    case WvDid::KDID_JB16_SRC:
        if (indexIn(lineOf(index), kAesLines))
            card->setJb16Src(lineOf(index), value == 1);
        return true;
    case WvDid::KDID_JB16_LockStatus:
        if (indexIn(lineOf(index), kAesLines))
            card->setJb16LockStatus(lineOf(index), value);
        return true;
    case WvDid::KDID_JB16_Operating_Frequency:
        if (data) {
            for (int i = 0; i < kOperatingFrequencies; ++i)
                card->setJb16OperatingFrequency(i, qint32(leU32(data, 4 * i)));
        }
        return true;
    case WvDid::KDID_GH16Out_Level:
        if (indexIn(lineOf(index), kAnalogOutputs))
            card->setAnalogOutputAttenuator(lineOf(index), tenths(value));
        return true;
    default:
        return false;
    }
}
