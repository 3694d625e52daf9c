// The data manager's inbound door for every service id, with the link online
// or offline. The first byte is the service id, bit 0 of the second the link
// state; the rest is the message. Built once per model (AURIVOX_FUZZ_SCREENS).
#include "fuzzsupport.h"
#include "managerfixture.h"

#include "data/wvdatamanager.h"
#include "link/znetdatalink.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    fuzz::dataManager(AURIVOX_FUZZ_SCREENS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    WvDataManager* manager = fuzz::dataManager(AURIVOX_FUZZ_SCREENS);
    const auto sid = WvNetApplication::eSID(data[0]);
    // Online, writes the handlers answer with go to an unconnected socket and are dropped.
    manager->link()->setOffline(!(data[1] & 1));
    QByteArray message = fuzz::bytes(data + 2, size - 2);
    manager->data(message, sid);
    fuzz::drainEvents();
    return 0;
}
