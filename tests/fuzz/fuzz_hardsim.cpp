// Mailbox messages as the offline simulator's dispatcher takes them (wired to
// a data manager, as in the application), with its replies drained after
// each, as the link does.
#include "fuzzsupport.h"
#include "managerfixture.h"

#include "app/processobjects.h"
#include "sim/zhardsim.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    fuzz::dataManager(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ZHardSim* sim = g_hardsim.data();
    const QByteArray message = fuzz::bytes(data, size);
    sim->dispatcher(reinterpret_cast<const uchar*>(message.constData()), int(message.size()));
    while (sim->takeNextReply() > 0)
        (void)sim->currentReply();
    return 0;
}
