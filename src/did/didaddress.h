#pragma once

#include <QtGlobal>

namespace DidAddress {

// The 32-bit address of one DID value: the DID in the high word, the index
// (channel id, slot, key ...) in the low word.
constexpr quint32 address(int did, int index)
{
    return quint32(did) << 16 | quint32(index & 0xFFFF);
}

} // namespace DidAddress
