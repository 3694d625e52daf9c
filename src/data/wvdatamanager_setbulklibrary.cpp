// setData: library and module-library bulk packets, collective pan (0xB701-0xB810).
#include "wvdatamanager.h"

bool WvDataManager::setDataBulkLibrary(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
