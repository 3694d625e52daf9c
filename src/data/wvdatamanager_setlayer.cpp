// setData: layer keys, custom layers, locked layers, current block, master fader (0xF100-0xF107).
#include "wvdatamanager.h"

bool WvDataManager::setDataLayer(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
