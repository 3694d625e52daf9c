// Outbound requests: value writes and reads to the console link.
#include "wvdatamanager.h"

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

