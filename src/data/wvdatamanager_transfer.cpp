// The data manager's side of the transfer services: the session, routine,
// download/upload and transfer requests, and the decoders of their answers
// that the running store or recall procedure waits for.
#include "wvdatamanager.h"

#include <QDebug>

namespace {
// The console's routine that reports its data complete.
constexpr ushort kRoutineDataReady = 0x0101;

// Reads an unsigned big-endian value of `width` bytes at `offset`; the caller
// has checked the bounds.
uint readBigEndian(const QByteArray& data, int offset, int width)
{
    uint v = 0;
    for (int i = 0; i < width; ++i)
        v = v << 8 | quint8(data[offset + i]);
    return v;
}

// Width of the block length in a download/upload answer (high nibble of
// byte 0); 0 when the console names a width we do not know.
int blockLengthWidth(const QByteArray& data)
{
    const int width = quint8(data[0]) >> 4;
    return (width == 1 || width == 2 || width == 4) ? width : 0;
}
} // namespace

void WvDataManager::connectTransferResponses()
{
    connect(&m_application, &WvNetApplication::routineControlRes, this, &WvDataManager::resRC);
    connect(&m_application, &WvNetApplication::requestDownloadRes, this, &WvDataManager::resRD);
    connect(&m_application, &WvNetApplication::requestUploadRes, this, &WvDataManager::resRU);
    connect(&m_application, &WvNetApplication::transferDataRes, this, &WvDataManager::resTD);
    connect(&m_application, &WvNetApplication::requestTransferExitRes, this, &WvDataManager::resRTE);
    connect(&m_application, &WvNetApplication::dscResponseReceived, this, &WvDataManager::relayDscResponse);
}

// ---- requests -----------------------------------------------------------------------

int WvDataManager::requestSessionControl(int type)
{
    return m_application.requestSessionControl(type);
}

int WvDataManager::requestRoutineControl(int subFunction, int routineId)
{
    return m_application.requestRoutineControl(subFunction, routineId);
}

int WvDataManager::requestDownload(int dataFormat, int address, int size)
{
    return m_application.requestDownload(dataFormat, uint(address), uint(size));
}

int WvDataManager::requestUpload(int dataFormat, int address, int size)
{
    return m_application.requestUpload(dataFormat, uint(address), uint(size));
}

int WvDataManager::requestTransferData(int counter, const QByteArray& data, int start, int length)
{
    return m_application.requestTransferData(counter, data, start, length);
}

int WvDataManager::requestTransferExit(const QByteArray& data, int start, int length)
{
    return m_application.requestTransferExit(data, start, length);
}

void WvDataManager::debugEraseNextAck()
{
    m_application.debugEraseNextAck();
}

void WvDataManager::debugChangeToIdleMailboxMaster()
{
    m_application.debugChangeToIdleMailboxMaster();
}

// ---- answers ------------------------------------------------------------------------
// A short answer is logged and dropped: the waiting procedure then runs into
// its own time-out instead of acting on made-up values.

void WvDataManager::resRC(QByteArray& data)
{
    if (data.size() < 4) {
        qDebug() << "WvDataManager::resRC" << "short reply," << data.size() << "bytes";
        return;
    }
    const char type = data[0];
    const ushort routineId = ushort(readBigEndian(data, 1, 2));
    const char status = data[3];
    if (routineId == kRoutineDataReady && !m_initialized)
        qDebug() << "Data is ready.";
    Q_EMIT routineControlResponseReceived(type, routineId, status);
}

void WvDataManager::resRD(QByteArray& data)
{
    if (data.isEmpty()) {
        qDebug() << "WvDataManager::resRD" << "empty reply";
        return;
    }
    const int width = blockLengthWidth(data);
    if (width && data.size() < 1 + width) {
        qDebug() << "WvDataManager::resRD" << "short reply," << data.size() << "bytes";
        return;
    }
    const uint blockLength = width ? readBigEndian(data, 1, width) : 0;
    Q_EMIT downloadResponseReceived(blockLength);
}

void WvDataManager::resRU(QByteArray& data)
{
    if (data.isEmpty()) {
        qDebug() << "WvDataManager::resRU" << "empty reply";
        return;
    }
    // An unknown width gives block length 0; the total size still follows the
    // width's bytes.
    const int nibble = quint8(data[0]) >> 4;
    const int width = blockLengthWidth(data);
    if (data.size() < 1 + nibble + 4) {
        qDebug() << "WvDataManager::resRU" << "short reply," << data.size() << "bytes";
        return;
    }
    const uint blockLength = width ? readBigEndian(data, 1, width) : 0;
    const uint totalDataSize = readBigEndian(data, 1 + nibble, 4);
    Q_EMIT uploadResponseReceived(blockLength, totalDataSize);
}

void WvDataManager::resTD(QByteArray& data)
{
    if (data.isEmpty()) {
        qDebug() << "WvDataManager::resTD" << "empty reply";
        return;
    }
    const uchar counter = uchar(data[0]);
    QByteArray rest = data.mid(1);
    Q_EMIT transferDataResponseReceived(counter, rest);
}

void WvDataManager::resRTE(QByteArray& data)
{
    Q_EMIT transferExitResponseReceived(data);
}

void WvDataManager::relayDscResponse(QByteArray& data)
{
    if (data.isEmpty()) {
        qDebug() << "WvDataManager::dscResponseReceived" << "empty reply";
        return;
    }
    Q_EMIT dscResponseReceived(WvNetApplication::eSessionType(quint8(data[0])));
}
