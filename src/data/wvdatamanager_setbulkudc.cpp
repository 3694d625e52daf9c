// setData: user-defined-control library blocks (0xB900-0xB909).
#include "wvdatamanager.h"

bool WvDataManager::setDataBulkUserDefCon(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
