// The inbound door: messages from the console link and their DID records.
#include "wvdatamanager.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QMetaEnum>
#include <QtEndian>

#include "did/wvloadsetting.h"
#include "link/znetdatalink.h"

namespace {
constexpr quint16 kAppNetworkError = 0xAF01;
constexpr quint16 kAppMessageFromInternal = 0xAF03;
constexpr quint16 kAppErrorOperationBusy = 0xA00F;
} // namespace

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

