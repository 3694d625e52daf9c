#pragma once

#include <QString>
#include <cstdint>

// One line of the DID table. Several rows may share a DID; their order decides lookups.
struct DidDictionaryRow
{
    int32_t id = 0;
    uint16_t did = 0;
    // > 0: number of valid indexes; -1 .. -35: channel-set rule; below -35: ignored.
    int32_t counts = 0;
    QString symbol;
    // Bytes of the value in a DID record (1, 2 and 4 are integers, others byte blocks).
    int32_t size = 0;
    bool rangeValid = false;
    int32_t min = 0;
    int32_t max = 0;
    bool isSigned = false;
};
