// Console link throughput: the receive parser over back-to-back packets of
// mixed sizes, and bursts of writes through the send queue.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>

#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"

namespace {
QByteArray packet(char direction, quint8 sequence, quint8 type, const QByteArray& payload)
{
    QByteArray p;
    p.append('X').append('A').append(direction).append(char(sequence)).append(char(type));
    quint8 sum = 0;
    for (char c : payload)
        sum = quint8(sum + quint8(c));
    p.append(char(sum)).append(char(payload.size() & 0xFF)).append(char(payload.size() >> 8)).append(payload);
    return p;
}

// Meter packets (large), keep-alive answers (24 bytes) and read results
// ('R' 0x01 with a mailbox message), in a fixed pseudo-random mix.
QByteArray mixedStream(qsizetype target, int* count)
{
    QByteArray stream;
    quint32 seed = 12345;
    *count = 0;
    while (stream.size() < target) {
        seed = seed * 1103515245u + 12345u;
        const int kind = int(seed >> 16) % 3;
        const int size = int((seed >> 8) % 1400);
        if (kind == 0) {
            stream += packet('R', 0x9A, 0xA5, QByteArray(size, char(seed)));
        } else if (kind == 1) {
            stream += packet('R', 0x9A, 0xAF, QByteArray(24, '\x01'));
        } else {
            QByteArray m;
            const int n = size / 8 * 8 + 1;
            m.append(char(0x70)).append(char(n >> 8)).append(char(n & 0xFF)).append(char(0x65));
            m.append(QByteArray(n - 1, char(seed >> 4)));
            stream += packet('R', 0x42, 0x01, m);
        }
        ++*count;
    }
    return stream;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Diagnostics off: the numbers are about the parser, not the debug output.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTextStream out(stdout);

    {
        ZNetDataLink link;
        qint64 delivered = 0;
        QObject::connect(&link, &ZNetDataLink::sig_newData, &link,
                         [&delivered](int, const QByteArray& data, WvNetMailBox::eSID) { delivered += data.size(); });
        int count = 0;
        const QByteArray stream = mixedStream(32 * 1024 * 1024, &count);
        constexpr int kChunk = 64 * 1024; // about one socket read
        QElapsedTimer timer;
        timer.start();
        for (qsizetype pos = 0; pos < stream.size(); pos += kChunk)
            link.receiveBytes(stream.mid(pos, kChunk));
        const double seconds = timer.nsecsElapsed() / 1e9;
        out << "parser: " << count << " packets, " << stream.size() / (1024 * 1024) << " MB in "
            << QString::number(seconds * 1000, 'f', 1) << " ms = "
            << QString::number(stream.size() / (1024.0 * 1024.0) / seconds, 'f', 1) << " MB/s ("
            << delivered << " payload bytes passed up)\n";
    }

    const auto burst = [&out](const char* name, bool oneDid) {
        WvNetApplication app;
        ZNetDataLink* link = app.link();
        link->setOffline(false); // framed and queued; no socket, so nothing is answered
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 1000; ++i)
            app.requestEXWDBIInt32(oneDid ? 0xE1D10005u : 0xE1D10000u + quint32(i), i);
        const double ms = timer.nsecsElapsed() / 1e6;
        out << "queue, 1000 writes to " << name << ": " << QString::number(ms, 'f', 2) << " ms, "
            << link->sendBuffer().count() << " entries queued\n";
    };
    burst("one DID", true);
    burst("1000 DIDs", false);
    out.flush();
    return 0;
}
