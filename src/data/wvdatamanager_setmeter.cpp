// setData: metering points, peak hold, meter headroom (0xF000-0xF011).
#include "wvdatamanager.h"

bool WvDataManager::setDataMeter(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
