// setData: snapshot list, the console's snapshot requests and messages (0xA010-0xA02E).
#include "wvdatamanager.h"

bool WvDataManager::setDataAppSnapshot(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
