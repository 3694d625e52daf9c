#pragma once

#include <QtGlobal>

// Console-side routines of the simulator written in the console's own terms
// (parameter numbers and flat positions). Main thread only.

// Audio follow video (zhardsim_afv.cpp).
void afvInitialize(bool clearTable);
void AFV_Initialize(bool clearTable);
void AFV_InitModules(bool clearTable);
void AFV_SetModuleEnable(uint position, bool enable);
void AFV_SetModuleGpioPort(uint position, int port);
void AFV_SetModuleStatus(uint position, int status);
void AFV_OnEventHandler(uint position);
void AFV_OffEventHandler(uint position);
void AFV_OnEventHandler_byPort(int port);
void AFV_OffEventHandler_byPort(int port);
void AFV_StartFall(uint position);
void AFV_ResetModule(uint position);
void AFV_CycleProcess();
void AFV_OnEventHandler_byCH_stab(int channelId);
void AFV_OffEventHandler_byCH_stab(int channelId);
void AFV_SetModuleEnable_stab(int channelId, bool enable);
void AFV_SetModuleGpioPort_stab(int channelId, int port);

// Talkback (zhardsim_talkback.cpp).
int TalkBackPostProcess_CStab(int didGroup, int didIndex);
int TalkBackPostProcess(int number, uint position);
void TalkBackAssignFollow(int number, uint position, int depth);
void UserKeyFuncLedSetUp_TBTarget(int targetId, bool on);
void UserKeyFuncLedSetUp_RTBTarget(int targetId, bool on);
void UserKeyFuncLedSetUp_MonDimStatus();
