#include "exdantechannels.h"

#include "dante/kvexdantedevice.h"
#include "data/didreadings.h"

namespace ExDanteChannels {
namespace {
constexpr int kTextSize = 32;

enum class Op {
    ChName, Gain, Pad, Phantom, GpioInMute, GpioOutMute, GpioInControl, GpioOutControl,
    GpioInTrigger, GpioOutTrigger, DanteChLabel, GpioControlType
};

struct Family
{
    quint16 first;
    int count;
    Op op;
    Kind kind;
};

constexpr Family kFamilies[] = {
    {0xF400, 16, Op::ChName, Kind::Text},
    {0xF410, 16, Op::Gain, Kind::Value},
    {0xF420, 16, Op::Pad, Kind::Value},
    {0xF430, 16, Op::Phantom, Kind::Value},
    {0xF440, 8, Op::GpioInMute, Kind::Value},
    {0xF448, 8, Op::GpioOutMute, Kind::Value},
    {0xF450, 8, Op::GpioInControl, Kind::Value},
    {0xF458, 8, Op::GpioOutControl, Kind::Value},
    {0xF460, 8, Op::GpioInTrigger, Kind::Value},
    {0xF468, 8, Op::GpioOutTrigger, Kind::Value},
    {0xF480, 16, Op::DanteChLabel, Kind::Text},
    {0xF3EA, 1, Op::GpioControlType, Kind::Value},
};

const Family* familyOf(quint16 did)
{
    for (const Family& f : kFamilies) {
        if (did >= f.first && did < f.first + f.count)
            return &f;
    }
    return nullptr;
}
} // namespace

Kind kindOf(quint16 deviceDid)
{
    const Family* f = familyOf(deviceDid);
    return f ? f->kind : Kind::None;
}

void apply(KvExDanteDevice* device, quint16 deviceDid, int32_t value, const uint8_t* data)
{
    const Family* f = familyOf(deviceDid);
    if (!device || !f || (f->kind == Kind::Text && !data))
        return;
    const int n = deviceDid - f->first;
    using DidReading::asBool;
    switch (f->op) {
    case Op::ChName: device->setChName(n, DidReading::utf8Text(data, kTextSize)); break;
    case Op::Gain: device->setGain(n, value); break;
    case Op::Pad: device->setPad(n, asBool(value)); break;
    case Op::Phantom: device->setPhantom(n, asBool(value)); break;
    case Op::GpioInMute: device->setGpioInMute(n, quint32(value)); break;
    case Op::GpioOutMute: device->setGpioOutMute(n, quint32(value)); break;
    case Op::GpioInControl: device->setGpioInControlType(n, value); break;
    case Op::GpioOutControl: device->setGpioOutControlType(n, value); break;
    case Op::GpioInTrigger: device->setGpioInTriggerType(n, value); break;
    case Op::GpioOutTrigger: device->setGpioOutTriggerType(n, value); break;
    case Op::DanteChLabel: device->setDanteChLabel(n, DidReading::utf8Text(data, kTextSize)); break;
    case Op::GpioControlType: device->setGpioControlType(value); break;
    }
}

} // namespace ExDanteChannels
