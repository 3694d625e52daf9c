// setData: link state, network error, internal message, fader start (0xAE00-0xAF08).
#include "wvdatamanager.h"

#include <QAbstractSocket>
#include <QMetaEnum>

#include "data/didreadings.h"

namespace {
constexpr quint16 kAppNetworkError = 0xAF01;
constexpr quint16 kAppMessageFromInternal = 0xAF03;
constexpr int kInternalMessageSize = 512;
} // namespace

bool WvDataManager::setDataAppLink(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    switch (exdid.did) {
    case kAppNetworkError: {
        const int code = int(qint8(DidReading::asByte(value)));
        const char* name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(code);
        const QString text = (code >= -1 && code <= 22 && name)
                                 ? QString::fromLatin1(name)
                                 : QStringLiteral("Unkown code:") + QString::number(code);
        Q_EMIT sig_appNetworkErrorCode(code, text);
        // A failed login must not leave the screens waiting for the first synchronisation.
        setAppInitializingScreen(false);
        setAppRebuildLayer(false);
        return true;
    }
    case kAppMessageFromInternal:
        if (!data)
            return true;
        displayMessage(DidReading::utf8Text(data, kInternalMessageSize));
        setAppInitializingScreen(false);
        setAppRebuildLayer(false);
        return true;
    default:
        return false;
    }
}
