// GPIO outputs, fader start and the console's reaction to bank changes.
#include "sim/zhardsim.h"

int ZHardSim::gpioOutLevel(int i) const
{
    return i >= 0 && i < kGpioOutCount ? m_gpioOutLevel[i] : 1;
}

void ZHardSim::updateGpioOutLevels()
{
}

void ZHardSim::tickGpioOutTimers()
{
}

void ZHardSim::userKeyGpioOut(int, int)
{
}

void ZHardSim::applyGpioOutAssign()
{
}

void ZHardSim::updateFaderStarted(uint)
{
}

void ZHardSim::scanFaderStarted()
{
}

void ZHardSim::initFaderStartStates()
{
}

void ZHardSim::applyFaderStartEdges(uint)
{
}

void ZHardSim::resetAutoMixerParams()
{
}

void ZHardSim::slot_hook_insert_value(uint, int, int)
{
}
