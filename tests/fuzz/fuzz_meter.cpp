// Meter packets (link type A5) as the data manager decodes them.
#include "fuzzsupport.h"
#include "managerfixture.h"

#include "data/wvdatamanager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    fuzz::dataManager(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::dataManager(2)->decodeMeterPacket(fuzz::bytes(data, size));
    return 0;
}
