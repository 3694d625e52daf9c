// setData: pre-amps, GEQ, delay, fader level, solo, links, bus mode, DCA, FX units, routing, names (0xE100-0xE2F6).
#include "wvdatamanager.h"

bool WvDataManager::setDataChannel(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
