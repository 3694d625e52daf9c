// setData: applies one DID value to the model. One handler per DID family, chosen
// by the 16-bit DID through a table built once; a DID that no family takes is a
// module parameter, which the caller applies to the channel's module.
#include "wvdatamanager.h"

#include <array>

namespace {

enum Family : quint8 {
    KNone,
    KNoEffect,
    KAppResult,
    KAppSnapshot,
    KAppStatus,
    KAppLibrary,
    KAppRecorder,
    KAppLink,
    KBulkMixing,
    KBulkLibrary,
    KBulkUserDefCon,
    KSurface,
    KChannel,
    KMonitor,
    KAfv,
    KMeter,
    KLayer,
    KSystem,
    KSyncClock,
    KConsoleDante,
    KExDante,
    KMountedDante,
    KRecorderCard,
    KSt2110,
    KFamilyCount
};

struct Range
{
    quint16 first;
    quint16 last;
    Family family;
};

// Later rows win where ranges overlap (0xB80E is a mixing packet inside the
// library range; the no-effect DIDs come last).
constexpr Range kRanges[] = {
    {0xA001, 0xA00F, KAppResult},
    {0xA010, 0xA02E, KAppSnapshot},
    {0xA030, 0xA04F, KAppStatus},
    {0xA051, 0xA0C8, KAppLibrary},
    {0xA134, 0xA139, KAppLibrary},
    {0xA0D2, 0xA120, KAppRecorder},
    {0xAE00, 0xAF08, KAppLink},
    {0xB701, 0xB810, KBulkLibrary},
    {0xB107, 0xB42B, KBulkMixing},
    {0xB700, 0xB700, KBulkMixing},
    {0xB80E, 0xB80E, KBulkMixing},
    {0xB900, 0xB909, KBulkUserDefCon},
    {0xE001, 0xE0F7, KSurface},
    {0xE100, 0xE2F6, KChannel},
    {0xE300, 0xE3A4, KMonitor},
    {0xE420, 0xE42C, KAfv},
    {0xF000, 0xF011, KMeter},
    {0xF100, 0xF107, KLayer},
    {0xF200, 0xF2E2, KSystem},
    {0xF300, 0xF350, KSyncClock},
    {0xF360, 0xF387, KConsoleDante},
    {0xF390, 0xF48F, KExDante},
    {0xF604, 0xF605, KExDante},
    {0xF609, 0xF609, KExDante},
    {0xF500, 0xF5EA, KMountedDante},
    {0xF600, 0xF602, KMountedDante},
    {0xF607, 0xF608, KMountedDante},
    {0xF702, 0xF781, KRecorderCard},
    {0xF7A0, 0xF7B9, KSt2110},
    // Taken with no effect: mostly the remote's own requests coming back.
    {0xA005, 0xA005, KNoEffect},
    {0xA028, 0xA028, KNoEffect},
    {0xA050, 0xA050, KNoEffect},
    {0xA053, 0xA053, KNoEffect},
    {0xA063, 0xA063, KNoEffect},
    {0xA073, 0xA073, KNoEffect},
    {0xA083, 0xA083, KNoEffect},
    {0xA093, 0xA093, KNoEffect},
    {0xA0A3, 0xA0A3, KNoEffect},
    {0xA0B3, 0xA0B3, KNoEffect},
    {0xA0C3, 0xA0C3, KNoEffect},
    {0xA133, 0xA133, KNoEffect},
    {0xA0D1, 0xA0D1, KNoEffect},
    {0xA0D3, 0xA0D3, KNoEffect},
    {0xA210, 0xA21F, KNoEffect},
    {0xAE01, 0xAE01, KNoEffect},
    {0xE343, 0xE343, KNoEffect},
    {0xE42C, 0xE42C, KNoEffect},
    {0xF102, 0xF102, KNoEffect},
    {0xF107, 0xF107, KNoEffect},
    {0xF23A, 0xF23A, KNoEffect},
    {0xF259, 0xF259, KNoEffect},
    {0xF280, 0xF281, KNoEffect},
};

constexpr quint16 kLastHandledDid = 0xF7B9;
constexpr quint16 kExRtosIsAlive = 0xE0F0;
constexpr quint16 kSerialNumber = 0xF18C;
constexpr quint16 kUniquePassword = 0xF18D;

using FamilyTable = std::array<quint8, kLastHandledDid + 1>;

FamilyTable buildFamilyTable()
{
    FamilyTable table{};
    for (const Range& r : kRanges) {
        for (int did = r.first; did <= r.last; ++did)
            table[size_t(did)] = r.family;
    }
    return table;
}

const FamilyTable& familyTable()
{
    static const FamilyTable table = buildFamilyTable();
    return table;
}

} // namespace

bool WvDataManager::setData(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using Handler = bool (WvDataManager::*)(WvDid::sEXDID, int32_t, uint8_t*);
    static constexpr Handler kHandlers[KFamilyCount] = {
        nullptr,
        nullptr,
        &WvDataManager::setDataAppResult,
        &WvDataManager::setDataAppSnapshot,
        &WvDataManager::setDataAppStatus,
        &WvDataManager::setDataAppLibrary,
        &WvDataManager::setDataAppRecorder,
        &WvDataManager::setDataAppLink,
        &WvDataManager::routeBulkPacket,
        &WvDataManager::routeBulkPacket,
        &WvDataManager::routeBulkPacket,
        &WvDataManager::setDataSurface,
        &WvDataManager::setDataChannel,
        &WvDataManager::setDataMonitor,
        &WvDataManager::setDataAfv,
        &WvDataManager::setDataMeter,
        &WvDataManager::setDataLayer,
        &WvDataManager::setDataSystem,
        &WvDataManager::setDataSyncClock,
        &WvDataManager::setDataConsoleDante,
        &WvDataManager::setDataExDante,
        &WvDataManager::setDataMountedDante,
        &WvDataManager::setDataRecorderCard,
        &WvDataManager::setDataSt2110,
    };

    if (exdid.did > kLastHandledDid)
        return false;
    // The extended RTOS DID is taken only for the serial number and the unique password.
    if (exdid.did == kExRtosIsAlive && exdid.index != kSerialNumber && exdid.index != kUniquePassword)
        return false;
    const quint8 family = familyTable()[exdid.did];
    if (family == KNone)
        return false;
    if (family == KNoEffect)
        return true;
    return (this->*kHandlers[family])(exdid, value, data);
}
