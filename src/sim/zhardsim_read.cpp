// Read requests (service 0x25): every record is a 4-byte DID answered from the bank.
#include "sim/zhardsim.h"

#include "did/kvdidbank.h"
#include "did/wvdid.h"

#include <QDebug>

namespace {

const char* const kReadSig = "void ZHardSim::dispatcher(const uchar*, int)";

quint32 bigEndian32(const QByteArray& m, int pos)
{
    return quint32(quint8(m[pos])) << 24 | quint32(quint8(m[pos + 1])) << 16
        | quint32(quint8(m[pos + 2])) << 8 | quint32(quint8(m[pos + 3]));
}

} // namespace

void ZHardSim::readRecords(const QByteArray& message, int pos, int end)
{
    KvDidBank* bank = g_didbank;
    QByteArray reply(1024, '\0');
    int out = 0;
    // One reply carries at most what the 14-bit length field can describe;
    // a longer answer leaves as several replies, split between records.
    const int maxPayload = kMaxMessageLength - 1;

    for (; pos < end; pos += 4) {
        if (pos + 4 > end) {
            qDebug() << kReadSig << "read record runs past the end of the message at" << pos;
            break;
        }
        const quint32 did = bigEndian32(message, pos);
        const quint16 group = quint16(did >> 16);
        const quint16 index = quint16(did);
        const int recordStart = out;
        if (group >= 0xB000 && group <= 0xBFFF) {
            bank->makedata_bulk(group, index, reply, out);
        } else if (bank->has2(did)) {
            bank->appendValue16(did, reply, out);
        } else if (bank->hasBytes(did)) {
            bank->makedata_exread_custom(did, reply, out);
        } else if (bank->has1(did)) {
            bank->appendValue8(did, reply, out);
        } else if (bank->has4(did)) {
            bank->appendValue32(did, reply, out);
        } else {
            qDebug().noquote() << kReadSig << "/x1b[41mError/x1b[m unsupported EXRDID:"
                               << QString::number(did, 16);
            break;
        }
        if (out > maxPayload) {
            if (out - recordStart > maxPayload) {
                qDebug() << kReadSig << "read reply record too long, dropped" << Qt::hex << did;
                out = recordStart;
            } else {
                reply_0x65(reply, recordStart);
                reply = reply.mid(recordStart, out - recordStart);
                out -= recordStart;
            }
        }
        if (group == WvDid::KDID_AppResultOne) {
            bank->zHash1.insert(quint32(WvDid::KDID_XRVN21CardStatus) << 16, 2, false);
            exwrite_1byte_0x71(quint32(WvDid::KDID_XRVN21CardStatus) << 16);
        }
    }
    if (out > 0)
        reply_0x65(reply, out);
}
