// setData: panel preferences, user keys, GPIO, network, snapshot state, locks, recall safe, versions, status (0xF200-0xF2E2).
#include "wvdatamanager.h"

bool WvDataManager::setDataSystem(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
