#include "managerfixture.h"

#include <QCoreApplication>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "sim/zhardsim.h"

namespace fuzz {
WvDataManager* dataManager(int screens)
{
    static WvDataManager* manager = nullptr;
    if (!manager) {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        auto* sim = new ZHardSim(qApp);
        g_hardsim = sim;
        manager = new WvDataManager(screens, qApp);
        sim->setDcaLists(&manager->dcaList(), &manager->dcaHierarchyList());
        manager->ulx_mainBooted();
    }
    return manager;
}
} // namespace fuzz
