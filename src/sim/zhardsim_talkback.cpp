// Talkback: switch and target handling and the console's post-processing.
#include "sim/zhardsim.h"

#include "sim/consoleroutines.h"

void ZHardSim::dispatcher_tbTarget(uint, uint)
{
}

void ZHardSim::dispatcher_tbSw(uint, uint)
{
}

// The data manager has already cleared the targets and switched talkback off.
void ZHardSim::onTalkbackReset()
{
}

int TalkBackPostProcess_CStab(int, int)
{
    return 0;
}

int TalkBackPostProcess(int, uint)
{
    return 0;
}

void TalkBackAssignFollow(int, uint, int)
{
}

void UserKeyFuncLedSetUp_TBTarget(int, bool)
{
}

void UserKeyFuncLedSetUp_RTBTarget(int, bool)
{
}

void UserKeyFuncLedSetUp_MonDimStatus()
{
}
