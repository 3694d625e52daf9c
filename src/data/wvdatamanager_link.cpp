// The data manager's side of the console link: the service layer's wiring,
// the send functions, the inbound door and the 100 ms / 50 ms ticks.
#include "wvdatamanager.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QMetaEnum>
#include <QtEndian>

#include "app/bplog.h"
#include "did/wvloadsetting.h"
#include "link/znetdatalink.h"

namespace {
constexpr quint16 kAppNetworkError = 0xAF01;
constexpr quint16 kAppMessageFromInternal = 0xAF03;
constexpr quint16 kAppErrorOperationBusy = 0xA00F;
constexpr int kKeepAliveEvery = 20;

qint64 readLittleEndian64(const QByteArray& a, int offset)
{
    quint64 v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | quint8(a[offset + i]);
    return qint64(v);
}
} // namespace

void WvDataManager::connectLink()
{
    m_link = m_application.link();
    connect(&m_application, &WvNetApplication::newData, this, &WvDataManager::data);
    connect(&m_application, &WvNetApplication::negativeResponse, this, &WvDataManager::negative);
    connect(&m_application, &WvNetApplication::response, this, &WvDataManager::positive);
    connectTransferResponses();
}

// ---- sending ----------------------------------------------------------------------

int WvDataManager::sendUInt8(quint32 did, int value)
{
    return m_application.requestEXWDBIUInt8(did, value);
}

int WvDataManager::sendInt8(quint32 did, int value)
{
    return m_application.requestEXWDBIInt8(did, value);
}

int WvDataManager::sendInt16(quint32 did, int value)
{
    return m_application.requestEXWDBIInt16(did, value);
}

int WvDataManager::sendUInt32(quint32 did, uint value)
{
    return m_application.requestEXWDBIUInt32(did, value);
}

int WvDataManager::sendInt32(quint32 did, int value)
{
    return m_application.requestEXWDBIInt32(did, value);
}

int WvDataManager::sendFloat(quint32 did, double value)
{
    return m_application.requestEXWDBIFloat(did, value);
}

int WvDataManager::sendBytes(quint32 did, const QByteArray& value)
{
    return m_application.requestEXWDBI(did, value);
}

int WvDataManager::requestReadDid(uint did)
{
    return m_application.requestEXRDBI(did);
}

int WvDataManager::flushReadRequests()
{
    return m_application.flushReadRequests();
}

// ---- inbound ------------------------------------------------------------------------

void WvDataManager::negative(WvNetApplication::eSID, WvNetApplication::eNRC)
{
}

void WvDataManager::positive(WvNetApplication::eSID, WvNetApplication::uDid)
{
}

void WvDataManager::data(QByteArray& data, WvNetApplication::eSID sid)
{
    switch (int(sid)) {
    case 0xA3: // read results
    case 0xA4: // RIFF data
    case 0xA6: // firmware versions
        return;
    case 0xA5:
        m_meterRequestPhase = 0;
        m_ticksSinceMeter = 0;
        return;
    case 0xAF:
        m_keepAliveTicks = 0;
        appTransmitSpeed(data);
        return;
    case 0x65:
    case 0x32:
        applyDidRecords(data, 4);
        return;
    default:
        applyDidRecords(data, 2);
        return;
    }
}

void WvDataManager::applyDidRecords(const QByteArray& data, int didBytes)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    qsizetype pos = 0;
    while (pos + didBytes <= n) {
        const quint32 did = didBytes == 4 ? qFromBigEndian<quint32>(p + pos)
                                          : quint32(qFromBigEndian<quint16>(p + pos)) << 16;
        pos += didBytes;
        bool valid = false;
        const int size = g_loadsetting ? g_loadsetting->dataSize(did, &valid) : 0;
        if (!valid || size <= 0) {
            // Without a size the rest cannot be split into records.
            qDebug() << "WvDataManager::data" << "unknown DID" << QString::number(did, 16) << ", rest dropped";
            return;
        }
        if (pos + size > n) {
            qDebug() << "WvDataManager::data" << "record of" << QString::number(did, 16) << "truncated";
            return;
        }
        const QByteArray value = data.mid(pos, size);
        pos += size;

        switch (quint16(did >> 16)) {
        case kAppMessageFromInternal: {
            const qsizetype end = value.indexOf('\0');
            displayMessage(QString::fromLatin1(end < 0 ? value : value.left(end)));
            m_appInitializingScreen = false;
            break;
        }
        case kAppNetworkError: {
            const int code = int(qint8(value[0]));
            QString text;
            const char* name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(code);
            if (code >= -1 && code <= 22 && name)
                text = QString::fromLatin1(name);
            else
                text = QStringLiteral("Unkown code:") + QString::number(code);
            Q_EMIT sig_appNetworkErrorCode(code, text);
            m_appInitializingScreen = false;
            break;
        }
        case kAppErrorOperationBusy:
            if (m_link && value.size() == 4)
                m_link->injectRejectRequest(qFromLittleEndian<quint32>(value.constData()));
            break;
        default:
            break;
        }
    }
    if (pos != n)
        qDebug() << "WvDataManager::data" << n - pos << "trailing bytes dropped";
}

void WvDataManager::appTransmitSpeed(const QByteArray& keepAlive)
{
    if (keepAlive.size() < 16)
        return;
    const qint64 sent = readLittleEndian64(keepAlive, 0);
    const qint64 received = readLittleEndian64(keepAlive, 8);
    const qint64 elapsed = received - sent;
    int strength = 0;
    if (elapsed >= 0 && elapsed < 50)
        strength = 5 - int(elapsed / 10);
    m_radioStrength = strength;
    Q_EMIT radioStrengthChanged();
}

// ---- ticks --------------------------------------------------------------------------

void WvDataManager::uiTimer_100msec_tick(int arg)
{
    Q_UNUSED(arg)
    if (!m_link)
        return;
    m_link->sendBuffer().notifyTick100msec(1);

    if (!m_appInitializingScreen && m_appMeterEnable && m_meterRequestPhase == 0) {
        m_link->postLinkRequest(1);
        m_meterRequestPhase = 1;
    }
    if (m_meterRequestPhase > 0 && ++m_meterRequestPhase > 10)
        m_meterRequestPhase = 0;
    ++m_ticksSinceMeter;

    ++m_ticksSinceKeepAlive;
    if (m_ticksSinceKeepAlive > kKeepAliveEvery && m_keepAliveTicks >= 0
        && m_keepAliveTicks % kKeepAliveEvery == 0) {
        m_ticksSinceKeepAlive = 0;
        m_link->postLinkRequest(2);
        ++m_keepAliveTicks;
    }
    if (m_keepAliveTicks > 0)
        ++m_keepAliveTicks;
    if (m_keepAliveTicks > m_tcpTimeoutTicks) {
        m_link->postLinkRequest(3);
        m_keepAliveTicks = -1;
        BPLog::instance()
            ->appendText(BPLog::currentTimeText())
            .appendText("void WvDataManager::uiTimer_100msec_tick(int)")
            .appendText("TCP TIMEOUT")
            .flushLine();
    }
}

void WvDataManager::uiTimer_50msec_tick()
{
    if (m_link)
        m_link->tickOfflineSimulator();
}
