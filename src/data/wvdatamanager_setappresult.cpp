// setData: application results and status (0xA001-0xA00F).
#include "wvdatamanager.h"

#include "link/znetdatalink.h"

namespace {
constexpr quint16 kAppErrorOperationBusy = 0xA00F;
} // namespace

bool WvDataManager::setDataAppResult(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(data)
    switch (exdid.did) {
    case kAppErrorOperationBusy:
        // The refusal comes back through the link's own inbound road, like a console message.
        if (m_link)
            m_link->injectRejectRequest(quint32(value));
        return true;
    default:
        return false;
    }
}
