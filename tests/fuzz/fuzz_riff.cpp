// RIFF images as the snapshot reader and the all-system-data reader take them,
// applied to an offline data manager. The first byte chooses: bit 0 the
// all-system-data reader, bit 1 its network settings, bit 2 puts a header of
// the reader's form (with the size field of the rest) in front, so inputs
// reach the chunk walk. Everything after is the image.
#include "fuzzsupport.h"
#include "managerfixture.h"

#include "data/wvdatamanager.h"
#include "sysdata/kvparseriff.h"
#include "sysdata/rifflayout.h"
#include "sysdata/wvparseallsysdata.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    fuzz::dataManager(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool allSystemData = data[0] & 1;
    const bool network = data[0] & 2;
    QByteArray image = fuzz::bytes(data + 1, size - 1);
    WvDataManager* manager = fuzz::dataManager(2);
    if (data[0] & 4)
        image.prepend(RiffLayout::header(allSystemData ? "ALL " : "snp ", quint16(image.size())));
    if (allSystemData) {
        WvParseAllSysData reader(manager, network, nullptr);
        reader.execParseRiff(image);
        if (reader.parsing())
            fuzz::fail("all-system-data reader still parsing after the image");
    } else {
        KvParseRiff* reader = manager->parseRiff();
        reader->execParseRiff(image);
        if (reader->parsing())
            fuzz::fail("snapshot reader still parsing after the image");
    }
    if (manager->recalling() || manager->riffChunksApplying())
        fuzz::fail("recall flags left set after a parse");
    fuzz::drainEvents();
    return 0;
}
