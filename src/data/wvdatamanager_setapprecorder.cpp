// setData: recorder application DIDs, user-key echo, versions, saving state, gangs, factory reset (0xA0D2-0xA120).
#include "wvdatamanager.h"

bool WvDataManager::setDataAppRecorder(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
