#pragma once

#include <QtGlobal>

struct ParamRange;

// The console-side parameter layer of the simulator: parameters named by their
// console parameter number and a flat position, channels by range tables, the
// fader law and the small glue the console-side routines use to reach the
// process-wide simulator. Main thread only.

// Console parameter numbers used by the console-side routines.
enum ConsoleParm : int {
    kParmModuleFaderLvl = 111,
    kParmTBSw = 298,
    kParmTBAsgn = 299,
    kParmTBDimmerSw = 302,
    kParmTBTargetAsgn = 304,
    kParmTBSelectedAsgn = 305,
    kParmTBKeyAsgnExt = 306,
    kParmTBAsgnDSP = 309,
    kParmTBDimSwForMon = 310,
    kParmMonitorDimmerSw = 320,
    kParmMonitor2DimmerSw = 360,
    kParmMonitor1Location = 373,
    kParmMonitor2Location = 374,
    kParmTB1Location = 376,
    kParmTB2Location = 377,
    kParmAFVMasterEnable = 389,
    kParmAFVModuleEnable = 390,
    kParmAFVPortNum = 391,
    kParmAFVWaitTime = 392,
    kParmAFVRiseTime = 393,
    kParmAFVMaxTime = 394,
    kParmAFVHoldTime = 395,
    kParmAFVFallTime = 396,
    kParmAFVOnLevel = 397,
    kParmAFVOffLevel = 398,
    kParmAFVModuleTest = 399,
    kParmAFVModuleStatus = 400,
    kParmModuleFaderLvlDisp = 780,
};

// Range tables: inclusive [first, last] id pairs ended by {-1, -1}.
extern const ParamRange kModuleRangeTable[];     // 85 positions
extern const ParamRange kTalkbackTargetTable[];  // 35 positions
extern const ParamRange kTalkbackKeyExtTable[];  // 12 positions
extern const ParamRange kBusRangeTable[];        // 23 positions

// Parameter access.
int GetParmValue(int number, uint position);
bool GetParmSw(int number, uint position);
int SetParmValue(int number, uint position, int value);
bool RangeTableIndexToId(const ParamRange* table, uint position, uint* id);
bool RangeTableIdToIndex(const ParamRange* table, int id, uint* position);
// The flat position of a DID index under a parameter number (the inverse of the
// mapping GetParmValue uses); false when the index lies outside its ranges.
bool ParmPositionFromIndex(int number, int index, uint* position);

// Stereo-link queries by module-table position.
bool IsStereoLinkedLch(int position);
bool IsStereoLinkedRch(int position);

// Fader law: 1024 positions, 816 = 0 dB.
constexpr int kFaderLawSize = 1024;
float ConvFaderParmIndextoDB(uint index);
float ConvFaderParmIndextoCoeff(uint index);
int ConvFaderDBtoParmIndex(float dB);
int ConvFaderCoefftoParmIndex(float coefficient);

// The debug line of a failed console-side lookup: name, number, "ERROR".
void consoleLookupError(const char* routine, int number);

// Glue to the process-wide simulator (no-ops without one).
void hardsim_announce(uint did);
// 25 pairs {channel id, status}; channel id 0xFFFF is skipped. Always 1.
int hardsim_setAfvStatusList(const quint16 list[50]);
int hardsim_setUserKeyLed(int consoleKey, int status);
int hardsim_setFaderLevel(int channelId, int level);

// Size column of the DID's dictionary row; 0 (logged) when unknown.
int getDidDataSize(int did);
