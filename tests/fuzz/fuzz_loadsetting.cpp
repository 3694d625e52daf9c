// The parameter dictionary read from a table file, then looked up: the
// indexed lookup must answer as the plain walk over the rows does.
#include "fuzzsupport.h"

#include "did/wvloadsetting.h"

#include <QCoreApplication>

namespace {
WvLoadSetting* dictionary = nullptr;

bool sameRow(const DidDictionaryRow& a, const DidDictionaryRow& b)
{
    return a.id == b.id && a.did == b.did && a.counts == b.counts && a.symbol == b.symbol && a.size == b.size
        && a.rangeValid == b.rangeValid && a.min == b.min && a.max == b.max && a.isSigned == b.isSigned;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    dictionary = new WvLoadSetting(qApp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray table = fuzz::bytes(data, size);
    dictionary->loadFromData(table);
    // Addresses to look up: every 4 bytes of the input, and the rows' own.
    QList<uint32_t> addresses;
    for (size_t i = 0; i + 4 <= size && addresses.size() < 64; i += 4)
        addresses.append(uint32_t(data[i]) << 24 | uint32_t(data[i + 1]) << 16 | uint32_t(data[i + 2]) << 8 | data[i + 3]);
    for (const DidDictionaryRow& row : dictionary->rows()) {
        if (addresses.size() >= 128)
            break;
        addresses.append(uint32_t(row.did) << 16);
        addresses.append(uint32_t(row.did) << 16 | 0xFFFF);
    }
    for (uint32_t address : addresses) {
        bool indexedValid = false, walkValid = false;
        const DidDictionaryRow indexed = dictionary->findDid(address, &indexedValid);
        const DidDictionaryRow walked = dictionary->findDidByWalk(address, &walkValid);
        if (indexedValid != walkValid || !sameRow(indexed, walked))
            fuzz::fail("indexed lookup differs from the plain walk");
    }
    return 0;
}
