// Discovery replies (SSDP datagrams) as the machine list takes them. The first
// byte picks the sender; the list keeps its state across inputs, as the
// application's does across replies, and is emptied now and then.
#include "fuzzsupport.h"

#include "link/udpmachinelist.h"

#include <QHostAddress>

namespace {
UdpMachineList* list = nullptr;
int inputs = 0;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    list = new UdpMachineList;
    list->setIdentifier(QStringLiteral("vantrel.com"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // Documentation addresses: nothing is ever sent to them.
    const QHostAddress sender(quint32(0xC0000200u | (data[0] & 0x0F)));
    list->addReply(fuzz::bytes(data + 1, size - 1), sender);
    if (++inputs % 4096 == 0) {
        delete list;
        list = new UdpMachineList;
        list->setIdentifier(QStringLiteral("vantrel.com"));
    }
    return 0;
}
