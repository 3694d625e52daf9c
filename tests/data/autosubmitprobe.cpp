// Prints the read messages of three reads and a flush, one hex line each. The
// auto-submit switch is read once at program start, so the test runs this
// with the environment it wants to try.
#include <QCoreApplication>
#include <cstdio>

#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    WvNetApplication net;
    QObject::disconnect(&net, &WvNetApplication::sendToMB0, net.link(), &ZNetDataLink::postMB0);
    QObject::connect(&net, &WvNetApplication::sendToMB0, [](const QByteArray& m) {
        std::printf("%s\n", m.toHex(' ').constData());
    });
    for (quint32 i = 0; i < 3; ++i)
        net.requestEXRDBI(0xE1D10000 + i);
    net.flushReadRequests();
    std::fflush(stdout);
    return 0;
}
