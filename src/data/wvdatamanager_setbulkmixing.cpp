// setData: mixing bulk packets (0xB107-0xB42B, 0xB700, 0xB80E).
#include "wvdatamanager.h"

bool WvDataManager::setDataBulkMixing(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
