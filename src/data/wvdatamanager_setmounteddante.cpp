// setData: mounted Dante devices and their GPIO (0xF500-0xF5EA, 0xF600-0xF602, 0xF607, 0xF608).
#include "wvdatamanager.h"

bool WvDataManager::setDataMountedDante(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
