// setData: the console's Dante module and its network (0xF360-0xF387).
#include "wvdatamanager.h"

bool WvDataManager::setDataConsoleDante(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
