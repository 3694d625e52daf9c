#include "wvnetapplication.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QtEndian>
#include <cstring>

#include "app/hooks.h"
#include "app/zatta.h"
#include "did/firmwareparams.h"
#include "did/kvdidbank.h"
#include "link/znetdatalink.h"

namespace {
bool readAutoSubmitSwitch()
{
    return qEnvironmentVariable("WV_AUTO_SUBMIT_ENABLED").trimmed() == QLatin1String("1");
}

// Read once, before main runs.
bool g_autoSubmit = readAutoSubmitSwitch();
int g_readRequestCount = 0;

void appendBigEndian32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

QByteArray littleEndian(quint32 v, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char(v >> (8 * i));
    return out;
}

// User keys 0-5 drive LEDs 12-17, keys 6 and up LEDs 0-11.
int ledIndexOfKey(int key)
{
    return key < 6 ? key + 12 : key - 6;
}

Q_LOGGING_CATEGORY(lcWvNet, "wvnet")
} // namespace

WvNetApplication::WvNetApplication(QObject* parent)
    : QObject(parent)
    , m_readBatch16(1, char(KReadDataByIdentifier))
    , m_readBatch32(1, char(KReadDataByExIdentifier))
{
    qRegisterMetaType<WvNetMailBox::eSID>("WvNetMailBox::eSID");
    m_link = new ZNetDataLink(nullptr);
    connect(m_link, &ZNetDataLink::sig_newData, this, &WvNetApplication::mailBoxDataArrival, Qt::DirectConnection);
    connect(this, &WvNetApplication::sendToMB0, m_link, &ZNetDataLink::postMB0, Qt::DirectConnection);
    connect(this, &WvNetApplication::sendToMB1, m_link, &ZNetDataLink::postMB1, Qt::DirectConnection);
}

WvNetApplication::~WvNetApplication()
{
    delete m_link;
}

void WvNetApplication::stop()
{
}

bool WvNetApplication::autoSubmitEnabled()
{
    return g_autoSubmit;
}

void WvNetApplication::setAutoSubmitEnabled(bool on)
{
    g_autoSubmit = on;
}

int WvNetApplication::readRequestCount()
{
    return g_readRequestCount;
}

void WvNetApplication::resetReadRequestCount()
{
    g_readRequestCount = 0;
}

void WvNetApplication::send(const QByteArray& message)
{
    Q_EMIT sendToMB0(message);
}

QByteArray WvNetApplication::makeDidMessage(int service, uDid did, const QByteArray* value)
{
    QByteArray m;
    m.reserve(5 + (value ? value->size() : 0));
    m.append(char(service));
    appendBigEndian32(m, did);
    if (value)
        m.append(*value);
    return m;
}

namespace {
// The line a write leaves for the recent-writes list: DID in hex, the firmware
// name and its storage ("  ASD", "  SNP", "  Volatile"); never the value.
QString writeLogLine(quint32 did)
{
    const quint16 group = quint16(did >> 16);
    const quint32 flags = KvDidBank::parameterFlags(group);
    QString line = QString::number(did, 16) + QLatin1Char(' ') + KvDidBank::parameterName(group);
    if (flags & kParmFlagAllSystemData)
        line += QLatin1String("  ASD");
    if (flags & kParmFlagSnapshot)
        line += QLatin1String("  SNP");
    if (flags == 0)
        line += QLatin1String("  Volatile");
    return line;
}
} // namespace

int WvNetApplication::requestEXWDBI(uDid did, const QByteArray& value, quint8 flag)
{
    Q_UNUSED(flag)
    const quint16 group = quint16(did >> 16);
    const int index = int(did & 0xFFFF);
    Zatta::pushDidhackStr(writeLogLine(did));

    const int first = value.isEmpty() ? -1 : int(quint8(value[0]));
    switch (group) {
    case 0xE054: // LEDStatusUserSw: the remote's own LED mirror follows
        if (first >= 0)
            forwardUserKeyLedStatus(index, first & 0x0F);
        break;
    case 0xA0E0: // appsend UserKeyAsign
    case 0xF204: // UserKeyAsign
        qDebug() << "requestEXWDBI" << QString::number(did, 16);
        if (first == 5)
            forwardUserKeyLedStatus(ledIndexOfKey(index), 0);
        break;
    case 0xE05C:
    case 0xF203:
        qDebug() << "requestEXWDBI" << QString::number(did, 16);
        break;
    default:
        break;
    }
    send(makeDidMessage(KWriteDataByExIdentifier, did, &value));
    return 1;
}

int WvNetApplication::requestEXWDBIInt8(uDid did, int value, quint8 flag)
{
    return requestEXWDBI(did, littleEndian(quint32(value), 1), flag);
}

int WvNetApplication::requestEXWDBIUInt8(uDid did, int value, quint8 flag)
{
    return requestEXWDBI(did, littleEndian(quint32(value), 1), flag);
}

int WvNetApplication::requestEXWDBIInt16(uDid did, int value, quint8 flag)
{
    return requestEXWDBI(did, littleEndian(quint32(value), 2), flag);
}

int WvNetApplication::requestEXWDBIInt32(uDid did, int value, quint8 flag)
{
    return requestEXWDBI(did, littleEndian(quint32(value), 4), flag);
}

int WvNetApplication::requestEXWDBIUInt32(uDid did, uint value, quint8 flag)
{
    return requestEXWDBI(did, littleEndian(value, 4), flag);
}

int WvNetApplication::requestEXWDBIFloat(uDid did, double value, quint8 flag)
{
    const float f = float(value);
    quint32 bits = 0;
    static_assert(sizeof bits == sizeof f, "float is 32 bits");
    memcpy(&bits, &f, sizeof bits);
    return requestEXWDBI(did, littleEndian(bits, 4), flag);
}

int WvNetApplication::requestEXWDBIRecords(const QByteArray& records)
{
    QByteArray m;
    m.reserve(1 + records.size());
    m.append(char(KWriteDataByExIdentifier)).append(records);
    send(m);
    return 1;
}

void WvNetApplication::sendBatch(QByteArray& batch, char service)
{
    if (batch.size() <= 1)
        return;
    send(batch);
    batch = QByteArray(1, service);
}

int WvNetApplication::requestEXRDBI(uDid did)
{
    if (m_readBatch32.size() > kReadBatchLimit || g_autoSubmit)
        sendBatch(m_readBatch32, char(KReadDataByExIdentifier));
    appendBigEndian32(m_readBatch32, did);
    ++g_readRequestCount;
    if (g_readRequestCount % kReadsPerBatch == 0) {
        sendBatch(m_readBatch16, char(KReadDataByIdentifier));
        sendBatch(m_readBatch32, char(KReadDataByExIdentifier));
    }
    return 1;
}

int WvNetApplication::flushReadRequests()
{
    sendBatch(m_readBatch16, char(KReadDataByIdentifier));
    sendBatch(m_readBatch32, char(KReadDataByExIdentifier));
    return 1;
}

int WvNetApplication::requestSessionControl(int type)
{
    QByteArray m;
    m.append(char(KDiagnosticSessionControl)).append(char(type));
    send(m);
    return 1;
}

int WvNetApplication::requestRoutineControl(int controlType, int routineId)
{
    QByteArray m;
    m.append(char(KRoutineControl)).append(char(controlType)).append(char(routineId >> 8)).append(char(routineId));
    send(m);
    return 1;
}

int WvNetApplication::requestDownload(int dataFormat, uint address, uint size)
{
    QByteArray m;
    m.append(char(KRequestDownload)).append(char(dataFormat)).append(char(0x44));
    appendBigEndian32(m, address);
    appendBigEndian32(m, size);
    send(m);
    return 1;
}

int WvNetApplication::requestUpload(int dataFormat, uint address, uint size)
{
    QByteArray m;
    m.append(char(KRequestUpload)).append(char(dataFormat)).append(char(0x44));
    appendBigEndian32(m, address);
    appendBigEndian32(m, size);
    send(m);
    return 1;
}

int WvNetApplication::requestTransferData(int counter, const QByteArray& data, int start, int count)
{
    if (start < 0 || count < 0 || qint64(data.size()) < qint64(start) + count)
        return 0;
    QByteArray m;
    m.reserve(2 + count);
    m.append(char(KTransferData)).append(char(counter)).append(data.constData() + start, count);
    send(m);
    return 1;
}

int WvNetApplication::requestTransferExit(const QByteArray& data, int start, int count)
{
    if (start < 0 || count < 0 || qint64(data.size()) < qint64(start) + count)
        return 0;
    QByteArray m;
    m.reserve(1 + count);
    m.append(char(KRequestTransferExit)).append(data.constData() + start, count);
    send(m);
    return 1;
}

int WvNetApplication::sendWriteConfirmation(uDid did, bool toMailbox1)
{
    QByteArray m;
    m.append(char(KWriteDataByExIdentifierRes));
    appendBigEndian32(m, did);
    if (toMailbox1)
        Q_EMIT sendToMB1(m);
    else
        Q_EMIT sendToMB0(m);
    return 1;
}

void WvNetApplication::dumpDebugMessage(bool logFlag)
{
    Q_UNUSED(logFlag)
}

void WvNetApplication::mailBoxDataArrival(int mailBoxNo, QByteArray data, WvNetMailBox::eSID sid)
{
    Q_UNUSED(mailBoxNo)
    switch (int(sid)) {
    case KDiagnosticSessionControlRes:
        return;
    case KRoutineControlRes:
        Q_EMIT routineControlRes(data);
        return;
    case KRequestDownloadRes:
        Q_EMIT requestDownloadRes(data);
        return;
    case KRequestUploadRes:
        Q_EMIT requestUploadRes(data);
        return;
    case KTransferDataRes:
        Q_EMIT transferDataRes(data);
        return;
    case KRequestTransferExitRes:
        Q_EMIT requestTransferExitRes(data);
        return;
    case KNegativeResponse: {
        const int refused = data.isEmpty() ? 0 : int(quint8(data[0]));
        Q_EMIT negativeResponse(KNegativeResponse, eNRC(refused));
        return;
    }
    default:
        Q_EMIT newData(data, eSID(int(sid)));
        return;
    }
}

void WvNetApplication::processDataArrival(int ifId, QByteArray data)
{
    switch (ifId) {
    case 1: Q_EMIT processingDataP1(data); break;
    case 2: Q_EMIT processingDataP2(data); break;
    case 3: Q_EMIT processingDataP3(data); break;
    case 64: Q_EMIT processingDataLcd(data); break;
    default: break;
    }
}

void WvNetApplication::errorOnLower(int err)
{
    qCInfo(lcWvNet) << "Error captured. Code: " << err;
}

void WvNetApplication::outputThreadStopped()
{
    qDebug() << "void WvNetApplication::outputThreadStopped()";
}
