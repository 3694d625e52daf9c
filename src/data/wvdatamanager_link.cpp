// The data manager's side of the console link: the service layer's wiring and
// the keep-alive replies.
#include "wvdatamanager.h"

#include "link/znetdatalink.h"

#include <QtNumeric>

namespace {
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

// ---- inbound ------------------------------------------------------------------------

void WvDataManager::negative(WvNetApplication::eSID, WvNetApplication::eNRC)
{
}

void WvDataManager::positive(WvNetApplication::eSID, WvNetApplication::uDid)
{
}

void WvDataManager::appTransmitSpeed(const QByteArray& keepAlive)
{
    if (keepAlive.size() < 16) {
        qDebug() << "appTransmitSpeed" << "short keep-alive," << keepAlive.size() << "bytes";
        return;
    }
    // Only the low 32 bits of the difference count, as on the console; computed
    // unsigned so that any pair of stamps is defined.
    const quint64 sent = quint64(readLittleEndian64(keepAlive, 0));
    const quint64 received = quint64(readLittleEndian64(keepAlive, 8));
    const qint32 elapsed = qint32(quint32(received - sent));
    qDebug() << "void WvDataManager::appTransmitSpeed(QByteArray&)" << __LINE__ << elapsed << "mSec";
    int strength = 0;
    if (elapsed < 10)
        strength = 5;
    else if (elapsed < 50)
        strength = 5 - int(elapsed / 10);
    m_radioStrength = strength;
    Q_EMIT radioStrengthChanged();
}

