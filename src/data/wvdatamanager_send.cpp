// Outbound requests: value writes and reads to the console link. Every write is
// one mailbox message (service 0x32, DID address big-endian, value
// little-endian); reads are batched by the service layer.
#include "wvdatamanager.h"

int WvDataManager::sendUInt8(quint32 did, int value)
{
    m_application.requestEXWDBIUInt8(did, value);
    // The link keeps LED writes off the wire online: the echo is what the remote shows.
    echoUserKeyLed(did, quint8(value));
    return 1;
}

int WvDataManager::sendInt8(quint32 did, int value)
{
    m_application.requestEXWDBIInt8(did, value);
    echoUserKeyLed(did, quint8(value));
    return 1;
}

int WvDataManager::sendInt16(quint32 did, int value)
{
    m_application.requestEXWDBIInt16(did, value);
    return 1;
}

int WvDataManager::sendUInt32(quint32 did, uint value)
{
    m_application.requestEXWDBIUInt32(did, value);
    return 1;
}

int WvDataManager::sendInt32(quint32 did, int value)
{
    m_application.requestEXWDBIInt32(did, value);
    return 1;
}

int WvDataManager::sendFloat(quint32 did, double value)
{
    m_application.requestEXWDBIFloat(did, value);
    return 1;
}

int WvDataManager::sendBytes(quint32 did, const QByteArray& value)
{
    m_application.requestEXWDBI(did, value);
    return 1;
}

int WvDataManager::requestReadDid(uint did)
{
    return m_application.requestEXRDBI(did);
}

int WvDataManager::flushReadRequests()
{
    return m_application.flushReadRequests();
}
