#pragma once

// The reader tests' model: a data manager started in the offline editor with the
// simulator answering, every recall-safe category off.
#include <QCoreApplication>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "deletemanager.h"
#include "library/wvsettings.h"
#include "sim/zhardsim.h"

class OfflineModel
{
public:
    OfflineModel()
    {
        if (!g_hardsim)
            g_hardsim = new ZHardSim(QCoreApplication::instance()); // guiless tests have no QGuiApplication
        DebugLines quiet;
        manager = new WvDataManager(2, nullptr);
    }
    ~OfflineModel()
    {
        DebugLines quiet;
        deleteManager(manager);
    }
    OfflineModel(const OfflineModel&) = delete;
    OfflineModel& operator=(const OfflineModel&) = delete;

    // A fresh offline start of the model (2 or 3 screens): the bank back at its defaults.
    void start(int screens)
    {
        DebugLines quiet;
        manager->ulx_changeModel(screens, true, QString(), QString(), false);
        WvSettings* settings = manager->settingsObject();
        settings->setProcType(0);
        for (int k = 0; k < WvSettings::kParameterSafeItems; ++k)
            settings->setParameterSafe(k, 0);
    }

    WvDataManager* manager = nullptr;
};
