#include "processobjects.h"

#include <QQmlApplicationEngine>

#include "data/wvdatamanager.h"
#include "app/zmaincallback.h"
#include "link/udpmachinelist.h"
#include "link/zpreconnect.h"
#include "recorder/kvstoragemount.h"
#include "sim/zhardsim.h"

QPointer<QQmlApplicationEngine> g_engine;
QPointer<ZHardSim> g_hardsim;
QPointer<KvStorageMount> g_storageMount;
QPointer<ZMainCallback> g_mainCallback;
QPointer<ZPreConnect> g_preConnect;
QPointer<WvDataManager> g_dataManager;
QPointer<UdpMachineList> g_machineList;

QString nulCharString;
bool isTerminating = false;
QString modelPathWord;
