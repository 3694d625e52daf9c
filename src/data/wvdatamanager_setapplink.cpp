// setData: link state, network error, internal message, fader start (0xAE00-0xAF08).
#include "wvdatamanager.h"

#include <QAbstractSocket>
#include <QMetaEnum>

#include "data/didreadings.h"
#include "settings/wvnetworksetting.h"

namespace {
constexpr quint16 kTcpServerListened = 0xAE00;
constexpr quint16 kAppNetworkError = 0xAF01;
constexpr quint16 kAppFaderStarted = 0xAF08;
constexpr quint16 kAppMessageFromInternal = 0xAF03;
constexpr int kInternalMessageSize = 512;
} // namespace

bool WvDataManager::setDataAppLink(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    switch (exdid.did) {
    case kAppNetworkError: {
        const int code = int(qint8(DidReading::asByte(value)));
        const char* name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(code);
        // The key without "Error": "SocketTimeout" for 5, "UnknownSocket" for -1.
        const QString text = (code >= -1 && code <= 22 && name)
                                 ? QString::fromLatin1(name).remove(QStringLiteral("error"), Qt::CaseInsensitive)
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
    case kTcpServerListened:
        if (m_network) {
            // Announced every time: the screens wait for it after each login.
            const bool on = DidReading::asBool(value);
            if (m_network->listened() == on)
                Q_EMIT m_network->listenedChanged(on);
            else
                m_network->setListened(on);
        }
        return true;
    case kAppFaderStarted:
        if (!DidReading::indexIn(exdid.index, m_faderStarted.size()))
            return true;
        m_faderStarted[exdid.index] = DidReading::asBool(value);
        Q_EMIT faderStartedChanged();
        return true;
    default:
        // 0xAE02, 0xAF04-0xAF06 and 0xAFFF are the module fallback's.
        return false;
    }
}
