// setData: ST 2110 card (0xF7A0-0xF7B9).
#include "wvdatamanager.h"

bool WvDataManager::setDataSt2110(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
