// setData: lists, previews and undo state of the libraries (0xA051-0xA0C8, 0xA134-0xA139).
#include "wvdatamanager.h"

bool WvDataManager::setDataAppLibrary(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(exdid)
    Q_UNUSED(value)
    Q_UNUSED(data)
    // Nothing of this family is taken yet: the caller's module fallback applies it.
    return false;
}
