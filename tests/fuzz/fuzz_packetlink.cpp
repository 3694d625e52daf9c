// The console's byte stream as the link reads it from the socket. The first
// byte chooses: bit 0 repairs magic, length and checksum of every packet so
// the input reaches the mailbox walk; the second byte where the stream is cut
// in two reads. Everything after is the stream.
#include "fuzzsupport.h"
#include "managerfixture.h"

#include "data/wvdatamanager.h"
#include "link/znetdatalink.h"

namespace {
void repairPackets(QByteArray& s)
{
    qsizetype pos = 0;
    while (s.size() - pos >= ZNetDataLink::kHeaderSize) {
        char* p = s.data() + pos;
        p[0] = 'X';
        p[1] = 'A';
        const qsizetype room = s.size() - pos - ZNetDataLink::kHeaderSize;
        int length = quint8(p[6]) | quint8(p[7]) << 8;
        if (length > room) {
            length = int(room);
            p[6] = char(length & 0xFF);
            p[7] = char(length >> 8);
        }
        quint8 sum = 0;
        for (int i = 0; i < length; ++i)
            sum = quint8(sum + quint8(p[ZNetDataLink::kHeaderSize + i]));
        p[5] = char(sum);
        pos += ZNetDataLink::kHeaderSize + length;
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    fuzz::dataManager(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const bool repair = data[0] & 1;
    QByteArray stream = fuzz::bytes(data + 2, size - 2);
    if (repair)
        repairPackets(stream);
    const qsizetype cut = stream.isEmpty() ? 0 : data[1] % (stream.size() + 1);
    ZNetDataLink* link = fuzz::dataManager(2)->link();
    link->receiveBytes(stream.left(cut));
    link->receiveBytes(stream.mid(cut));
    fuzz::drainEvents();
    return 0;
}
