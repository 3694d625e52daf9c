#pragma once

#include <QtGlobal>

#include <cstdint>

class KvExDanteDevice;

// The channel and GPIO families of an external Dante device (0xF400-0xF48F) and
// its GPIO control type (0xF3EA): one DID per channel 0-15 or GPIO 0-7, the DID's
// offset in its family being the channel or GPIO. The mounted-slot families are
// the same 0x100 higher and apply through the device DID.
namespace ExDanteChannels {

enum class Kind { None, Text, Value };

// What the device DID carries; None outside the families.
Kind kindOf(quint16 deviceDid);

// Applies one record to the device; texts are read as UTF-8 from 32 bytes of data.
void apply(KvExDanteDevice* device, quint16 deviceDid, int32_t value, const uint8_t* data);

} // namespace ExDanteChannels
