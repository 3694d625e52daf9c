// Records written into the parameter bank (the simulator's bulk writes). The
// first two bytes are the record's position, the next two the size the
// dictionary gives; the rest is the block.
#include "fuzzsupport.h"

#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "app/processobjects.h"

#include <QCoreApplication>

namespace {
KvDidBank* bank = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    setGlobalLoadSetting(new WvLoadSetting(qApp));
    bank = new KvDidBank;
    g_didbank = bank;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const int pos = int(data[0] | data[1] << 8) - 8; // a few negative positions too
    const int recordSize = int(qint16(data[2] | data[3] << 8));
    bank->readBytesInWvDataManager(fuzz::bytes(data + 4, size - 4), pos, recordSize);
    return 0;
}
