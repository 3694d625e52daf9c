// Everything the simulator says leaves as a complete mailbox message: answers on
// mailbox 0, the console's own changes as service-0x32 writes on mailbox 1.
#include "sim/zhardsim.h"

#include "app/processobjects.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "did/wvloadsetting.h"
#include "sim/consoleparm.h"
#include "did/didaddress.h"

#include <QDebug>

namespace {

constexpr auto& A = DidAddress::address;

// Mailbox byte, 14-bit length counted from the service byte, service id.
QByteArray* newMessage(int mailbox, quint8 sid, int dataLength)
{
    const int n = dataLength + 1;
    auto* m = new QByteArray;
    m->reserve(n + 3);
    m->append(char(0x70 + mailbox)).append(char((n >> 8) & 0x3F)).append(char(n)).append(char(sid));
    return m;
}

void appendDid(QByteArray* m, quint32 did)
{
    m->append(char(did >> 24)).append(char(did >> 16)).append(char(did >> 8)).append(char(did));
}

void appendLE(QByteArray* m, qint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        m->append(char(quint32(value) >> (8 * i)));
}

bool dictionaryKnows(quint32 did)
{
    if (!g_loadsetting)
        return false;
    bool valid = false;
    g_loadsetting->findDid(did, &valid);
    return valid;
}

} // namespace

int getDidDataSize(int did)
{
    bool valid = false;
    DidDictionaryRow row;
    if (g_loadsetting)
        row = g_loadsetting->findDid(uint32_t(did), &valid);
    if (!valid) {
        qDebug().noquote() << "ERROR" << "int getDidDataSize(int)" << "unsupported EXRDID: "
                           << QString::number(quint32(did), 16);
        return 0;
    }
    return row.size;
}

int ZHardSim::reply_0x71(const QByteArray& buffer, int n)
{
    if (n < 0 || n > buffer.size() || n + 1 > kMaxMessageLength) {
        qDebug() << "int ZHardSim::reply_0x71(const QByteArray&, int)" << "ERROR length" << n;
        return 0;
    }
    QByteArray* m = newMessage(0, 0x71, n);
    m->append(buffer.constData(), n);
    enqueue(m);
    return n + 4;
}

int ZHardSim::reply_0x65(const QByteArray& buffer, int n)
{
    if (n < 0 || n > buffer.size() || n + 1 > kMaxMessageLength) {
        qDebug() << "int ZHardSim::reply_0x65(const QByteArray&, int)" << "ERROR length" << n;
        return 0;
    }
    QByteArray* m = newMessage(0, 0x65, n);
    m->append(buffer.constData(), n);
    enqueue(m);
    return n + 4;
}

// ---- positive write responses ----

namespace {
QByteArray* writeResponse(quint32 did)
{
    QByteArray* m = newMessage(0, 0x72, 4);
    appendDid(m, did);
    return m;
}
} // namespace

int ZHardSim::write_1byte_0x72(quint32 did, int value)
{
    if (!g_didbank)
        return value;
    g_didbank->zHash1.insert(did, value, false);
    enqueue(writeResponse(did));
    return value;
}

int ZHardSim::write_2byte_0x72(quint32 did, int value)
{
    if (!g_didbank)
        return value;
    g_didbank->zHash2.insert(did, value, false);
    enqueue(writeResponse(did));
    return value;
}

int ZHardSim::write_4byte_0x72(quint32 did, int value)
{
    if (!g_didbank)
        return value;
    g_didbank->zHash4.insert(did, value, false);
    enqueue(writeResponse(did));
    return value;
}

int ZHardSim::write_custom_byte_0x72(quint32 did, const uchar* data, int available)
{
    const QByteArray* stored = g_didbank ? g_didbank->bytesValue(did) : nullptr;
    if (!stored || !data) {
        qDebug().noquote() << "int ZHardSim::write_custom_byte_0x72(quint32, const uchar*, int)"
                           << "NO DID" << QString::number(did, 16);
        return 0;
    }
    const int count = int(stored->size());
    const int n = qBound(0, available, count);
    // setBytes signals the change with the byte-string marker as both values.
    g_didbank->setBytes(did, QByteArray(reinterpret_cast<const char*>(data), n));
    enqueue(writeResponse(did));
    return count;
}

// ---- notifications of the console's own changes ----

int ZHardSim::exwrite_1byte_0x71(quint32 did)
{
    if (!g_didbank)
        return 0;
    if (!dictionaryKnows(did)) {
        qDebug().noquote() << "exwrite_1byte_0x71" << "uknown data size" << QString::number(did, 16);
        return 0;
    }
    const qint32 v = g_didbank->zHash1.value(did);
    QByteArray* m = newMessage(1, 0x32, 5);
    appendDid(m, did);
    appendLE(m, v, 1);
    enqueue(m);
    return v;
}

int ZHardSim::exwrite_2byte_0x71(quint32 did)
{
    if (!g_didbank)
        return 0;
    if (!dictionaryKnows(did)) {
        qDebug().noquote() << "exwrite_2byte_0x71" << "uknown data size" << QString::number(did, 16);
        return 0;
    }
    const qint32 v = g_didbank->zHash2.value(did);
    qDebug().noquote() << "exwrite_2byte_0x71" << QString::number(did, 16) << v;
    QByteArray* m = newMessage(1, 0x32, 6);
    appendDid(m, did);
    appendLE(m, v, 2);
    enqueue(m);
    return v;
}

int ZHardSim::exwrite_4byte_0x71(quint32 did)
{
    if (!g_didbank)
        return 0;
    if (!dictionaryKnows(did)) {
        qDebug().noquote() << "exwrite_4byte_0x71";
        return 0;
    }
    const qint32 v = g_didbank->zHash4.value(did);
    QByteArray* m = newMessage(1, 0x32, 8);
    appendDid(m, did);
    appendLE(m, v, 4);
    enqueue(m);
    return v;
}

int ZHardSim::exwrite_custom_byte_0x71(quint32 did)
{
    const QByteArray* stored = g_didbank ? g_didbank->bytesValue(did) : nullptr;
    if (!dictionaryKnows(did) || !stored) {
        qDebug().noquote() << "exwrite_custom_byte_0x71" << "uknown data size"
                           << QString::number(did, 16);
        return 0;
    }
    const int count = int(stored->size());
    if (count + 5 > kMaxMessageLength) {
        qDebug().noquote() << "exwrite_custom_byte_0x71" << "ERROR too long" << count
                           << QString::number(did, 16);
        return 0;
    }
    qDebug().noquote() << "exwrite_custom_byte_0x71" << QString::number(did, 16);
    QByteArray* m = newMessage(1, 0x32, 4 + count);
    appendDid(m, did);
    m->append(*stored);
    enqueue(m);
    return count;
}

void ZHardSim::exwrite_auto_0x71(quint32 did)
{
    KvDidBank* bank = g_didbank;
    if (!bank)
        return;
    if (bank->has2(did))
        exwrite_2byte_0x71(did);
    else if (bank->has4(did))
        exwrite_4byte_0x71(did);
    else if (bank->has1(did))
        exwrite_1byte_0x71(did);
}

void ZHardSim::slot_changeValue(uint did)
{
    switch (getDidDataSize(int(did))) {
    case 0:
        return;
    case 1:
        exwrite_1byte_0x71(did);
        return;
    case 2:
        exwrite_2byte_0x71(did);
        return;
    case 4:
        exwrite_4byte_0x71(did);
        return;
    default:
        exwrite_custom_byte_0x71(did);
        return;
    }
}

// The bank swapped an FX unit's eight parameters for its new type.
void ZHardSim::slot_FxTypeChanged(int arg_new_fx_ch)
{
    if (arg_new_fx_ch < 0 || arg_new_fx_ch > 3)
        return;
    for (int p = 0; p < 8; ++p)
        exwrite_4byte_0x71(A(WvDid::KDID_FxParam1 + p, quint32(arg_new_fx_ch)));
}

// ---- glue for the console-side routines ----

void hardsim_announce(uint did)
{
    if (g_hardsim && g_didbank)
        g_hardsim->exwrite_auto_0x71(did);
}

int hardsim_setUserKeyLed(int consoleKey, int status)
{
    int key = -1;
    if (consoleKey >= 9 && consoleKey <= 26)
        key = (consoleKey + 3) % 18;
    else if (consoleKey >= 27 && consoleKey <= 90)
        key = consoleKey - 9;
    if (key < 0 || !g_hardsim || !g_didbank)
        return 1;
    if (status == 4)
        status = 0;
    g_didbank->setValue(WvDid::KDID_LEDStatusUserSw, quint16(key), status);
    g_hardsim->exwrite_1byte_0x71(A(WvDid::KDID_LEDStatusUserSw, quint32(key)));
    return 1;
}

int hardsim_setFaderLevel(int channelId, int level)
{
    if (!g_hardsim || !g_didbank)
        return 1;
    if (g_didbank->setValue(WvDid::KDID_FaderLvl, quint16(channelId), level))
        g_hardsim->exwrite_auto_0x71(A(WvDid::KDID_FaderLvl, quint32(channelId)));
    g_hardsim->check_monitor_mute();
    return 1;
}
