// setData: console keys, encoders, faders, LEDs, meter selection, RTOS status, serial
// number and password (0xE001-0xE0F7).
#include "wvdatamanager.h"

namespace {
constexpr quint16 kExRtosIsAlive = 0xE0F0;
} // namespace

bool WvDataManager::setDataSurface(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(value)
    Q_UNUSED(data)
    switch (exdid.did) {
    case kExRtosIsAlive:
        // Only the serial number and the unique password get here; taking them keeps
        // the password away from the module fallback.
        return true;
    default:
        return false;
    }
}
