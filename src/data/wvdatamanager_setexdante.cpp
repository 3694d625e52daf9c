// setData: external Dante I/O devices (0xF390-0xF48F, 0xF604, 0xF605, 0xF609).
#include "wvdatamanager.h"

bool WvDataManager::setDataExDante(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
