#include "zhardsim.h"

ZHardSim::ZHardSim(QObject* parent)
    : QObject(parent)
{
}

ZHardSim::~ZHardSim() = default;
