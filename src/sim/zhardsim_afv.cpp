// Audio follow video: the engine that moves faders after their trigger ports.
#include "sim/zhardsim.h"

#include "sim/consoleroutines.h"

#include <QDebug>

void afvInitialize(bool clearTable)
{
    AFV_Initialize(clearTable);
}

void AFV_Initialize(bool clearTable)
{
    AFV_InitModules(clearTable);
}

void AFV_InitModules(bool)
{
}

void AFV_SetModuleEnable(uint, bool)
{
}

void AFV_SetModuleGpioPort(uint, int)
{
}

void AFV_SetModuleStatus(uint, int)
{
}

void AFV_OnEventHandler(uint)
{
}

void AFV_OffEventHandler(uint)
{
}

void AFV_OnEventHandler_byPort(int)
{
}

void AFV_OffEventHandler_byPort(int)
{
}

void AFV_StartFall(uint)
{
}

void AFV_ResetModule(uint)
{
}

void AFV_CycleProcess()
{
}

void AFV_OnEventHandler_byCH_stab(int)
{
}

void AFV_OffEventHandler_byCH_stab(int)
{
}

void AFV_SetModuleEnable_stab(int, bool)
{
}

void AFV_SetModuleGpioPort_stab(int, int)
{
}

void ZHardSim::runAfvCycle()
{
    if (m_active)
        AFV_CycleProcess();
}

void ZHardSim::afv_tirgger_source_emulation(int port, bool on)
{
    qDebug() << "afv_tirgger_source_emulation" << port << (on ? "true" : "false");
    if (on)
        AFV_OnEventHandler_byPort(port);
    else
        AFV_OffEventHandler_byPort(port);
}
