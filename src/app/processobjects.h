#pragma once

#include <QPointer>
#include <QString>

class QQmlApplicationEngine;
class ZHardSim;
class KvStorageMount;
class ZMainCallback;
class ZPreConnect;
class WvDataManager;
class UdpMachineList;

// Process-wide references to the objects start-up creates. QPointer clears
// itself when its object is destroyed, so a hook called during or after the
// teardown sees null and falls back to its default. The settings, log,
// utility object and bank keep their own (ZDataSettings::instance(),
// BPLog::instance(), Zatta::instance(), g_didbank).
extern QPointer<QQmlApplicationEngine> g_engine;
extern QPointer<ZHardSim> g_hardsim;
extern QPointer<KvStorageMount> g_storageMount;
extern QPointer<ZMainCallback> g_mainCallback;
extern QPointer<ZPreConnect> g_preConnect;
extern QPointer<WvDataManager> g_dataManager;
extern QPointer<UdpMachineList> g_machineList;

// A string of the single character U+0000; console texts lose their NULs by
// replacing it with nothing.
extern QString nulCharString;

// Set by the terminate step; objects that must not be torn down after the
// engine is gone read it.
extern bool isTerminating;

// Folder word of the current console model ("/XA16" or "/XA24") used in
// library file paths.
extern QString modelPathWord;
