// Monitor mute by location.
#include "sim/zhardsim.h"

void ZHardSim::check_monitor_mute()
{
}
