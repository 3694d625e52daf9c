// setData: analyser, system version, processing state, stage-box pre-amps, error history, information items (0xA030-0xA04F).
#include "wvdatamanager.h"

bool WvDataManager::setDataAppStatus(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
