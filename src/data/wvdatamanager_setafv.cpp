// setData: audio follow video (0xE420-0xE42C).
#include "wvdatamanager.h"

bool WvDataManager::setDataAfv(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
