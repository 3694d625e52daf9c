#pragma once

#include <cstdint>

// Value types of the firmware parameter table.
enum ParmType {
    kPT_Bool = 0,
    kPT_Byte,
    kPT_Disc,
    kPT_Int16,
    kPT_Uint16,
    kPT_Long,
    kPT_LL,
    kPT_4Char,
    kPT_String,
    kPT_Time,
    kPT_MultiBool,
    kPT_StrN,
    kPT_Unknown,
    kNumParmTypes
};

// Storage flags of a firmware parameter.
constexpr uint32_t kParmFlagSnapshot = 1u << 0;
constexpr uint32_t kParmFlagAllSystemData = 1u << 2;

struct FirmwareParam
{
    int32_t number;
    const char* tag;
    ParmType type;
    const char* name;
    int32_t min;
    int32_t max;
    int32_t defaultValue;
    int32_t count;
    uint32_t flags;
};

struct ParamRange
{
    int32_t first;
    int32_t last;
};

struct ParamDescriptor
{
    bool isByteString;
    const ParamRange* ranges; // ended by {-1, -1}
    int32_t number;
    uint32_t did;
    int32_t size;
};

extern const FirmwareParam kFirmwareParams[];
extern const int kFirmwareParamCount;
extern const ParamDescriptor kParamDescriptors[];      // ended by an all-zero row
extern const int kParamDescriptorCount;                // rows before the end row
extern const ParamDescriptor kParamDescriptorsExtra[]; // ended by an all-zero row
extern const int kParamDescriptorExtraCount;
// Index sets of image chunks whose parameter has no descriptor (texts, per-FX-unit values).
extern const ParamDescriptor kImageLayouts[]; // ended by an all-zero row
extern const int kImageLayoutCount;
