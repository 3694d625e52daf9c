#include "did/firmwareparams.h"
#include "did/kvdidbank.h"

#include <QtGlobal>

#include <memory>

namespace {

// A tag read as an unsigned hexadecimal number; 0 when it is not hexadecimal.
uint32_t tagValue(const char* tag)
{
    uint32_t v = 0;
    for (const char* p = tag; *p; ++p) {
        const char c = *p;
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return 0;
        v = v << 4 | uint32_t(d);
    }
    return v;
}

const ParamDescriptor* firstWithNumber(const ParamDescriptor* table, int count, int number)
{
    for (int i = 0; i < count; ++i)
        if (table[i].number == number)
            return &table[i];
    return nullptr;
}

} // namespace

// The bulk setter asks for a row on every value: the first row per tag value, built once.
const FirmwareParam* KvDidBank::parameterRow(quint16 did)
{
    // Indexed by the tag value (row + 1, 0 for none): a table read, not a hash lookup.
    static const std::unique_ptr<quint16[]> rowByDid = [] {
        Q_ASSERT(kFirmwareParamCount < 0xFFFF);
        auto rows = std::make_unique<quint16[]>(0x10000);
        for (int i = kFirmwareParamCount - 1; i >= 0; --i) {
            const uint32_t v = tagValue(kFirmwareParams[i].tag);
            if (v <= 0xFFFF)
                rows[v] = quint16(i + 1);
        }
        return rows;
    }();
    const int row = rowByDid[did];
    return row == 0 ? nullptr : &kFirmwareParams[row - 1];
}

int KvDidBank::parameterId(int did)
{
    const FirmwareParam* row = parameterRow(quint16(did & 0xFFFF));
    return row ? row->number : kFirmwareParamCount;
}

quint16 KvDidBank::parameterGroup(int number)
{
    if (number < 0 || number >= kFirmwareParamCount)
        return 0;
    return quint16(tagValue(kFirmwareParams[number].tag));
}

QString KvDidBank::parameterName(quint16 did)
{
    const FirmwareParam* row = parameterRow(did);
    return row ? QString::fromLatin1(row->name) : QString();
}

quint32 KvDidBank::parameterFlags(quint16 did)
{
    const FirmwareParam* row = parameterRow(did);
    return row ? row->flags : 0;
}

bool KvDidBank::isSnapshotParameter(quint16 did)
{
    if (did == 0xF230)
        return false;
    return parameterFlags(did) & kParmFlagSnapshot;
}

bool KvDidBank::isAllSystemDataParameter(quint16 did)
{
    return parameterFlags(did) & kParmFlagAllSystemData;
}

bool KvDidBank::isStoredIn(quint32 did, bool allSystemData)
{
    const quint32 group = did >> 16;
    for (int i = 0; i < kFirmwareParamCount; ++i) {
        const ParamDescriptor* d = descriptorByNumberAnyTable(kFirmwareParams[i].number);
        if (!d || (d->did >> 16) != group)
            continue;
        const uint32_t bit = allSystemData ? kParmFlagAllSystemData : kParmFlagSnapshot;
        return kFirmwareParams[i].flags & bit;
    }
    return false;
}

const ParamDescriptor* KvDidBank::parameterDescriptor(quint16 did)
{
    if (did >= 0xF10A && did <= 0xF110)
        did = 0xF100;
    const uint32_t key = uint32_t(did) << 16;
    for (int i = 0; i < kParamDescriptorCount; ++i)
        if (kParamDescriptors[i].did == key)
            return &kParamDescriptors[i];
    for (int i = 0; i < kParamDescriptorExtraCount; ++i)
        if (kParamDescriptorsExtra[i].did == key)
            return &kParamDescriptorsExtra[i];
    return nullptr;
}

const ParamDescriptor* KvDidBank::imageChunkLayout(quint16 group)
{
    const uint32_t key = uint32_t(group) << 16;
    for (int i = 0; i < kImageLayoutCount; ++i) {
        if (kImageLayouts[i].did == key)
            return &kImageLayouts[i];
    }
    return parameterDescriptor(group);
}

const ParamDescriptor* KvDidBank::descriptorByNumber(int number)
{
    return firstWithNumber(kParamDescriptors, kParamDescriptorCount, number);
}

const ParamDescriptor* KvDidBank::descriptorByNumberAnyTable(int number)
{
    if (const ParamDescriptor* d = descriptorByNumber(number))
        return d;
    return firstWithNumber(kParamDescriptorsExtra, kParamDescriptorExtraCount, number);
}

bool KvDidBank::didIndexFromPosition(int number, int position, int& index)
{
    const ParamDescriptor* d = descriptorByNumber(number);
    if (!d) {
        index = position;
        return true;
    }
    index = 0xFFFF;
    uint32_t before = 0;
    for (const ParamRange* r = d->ranges; r && r->first >= 0; ++r) {
        const uint32_t n = uint32_t(r->last - r->first + 1);
        if (before <= uint32_t(position) && uint32_t(position) < before + n) {
            index = r->first + int(uint32_t(position) - before);
            return true;
        }
        before += n;
    }
    return false;
}

bool KvDidBank::positionFromDidIndex(int number, int& position, int index)
{
    const ParamDescriptor* d = descriptorByNumber(number);
    if (!d) {
        position = index;
        return true;
    }
    int before = 0;
    for (const ParamRange* r = d->ranges; r && r->first >= 0; ++r) {
        if (index >= r->first && index <= r->last) {
            position = index - r->first + before;
            return true;
        }
        before += r->last - r->first + 1;
    }
    return false;
}
