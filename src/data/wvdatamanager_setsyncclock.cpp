// setData: sync clock and option cards (0xF300-0xF350).
#include "wvdatamanager.h"

bool WvDataManager::setDataSyncClock(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
