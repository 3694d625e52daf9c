// setData: talkback, oscillator, monitors, solo, reference levels, automatic mixer, FX names, sends on fader (0xE300-0xE3A4).
#include "wvdatamanager.h"

bool WvDataManager::setDataMonitor(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
