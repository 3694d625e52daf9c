// The simulator's console-side work that scales with the model: one AFV cycle
// with all 77 channels fading, and the snapshot and all-system-data images of
// both models built from their templates and the bank. Shown, not asserted.
#include "benchquiet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "app/processobjects.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "sim/consoleparm.h"
#include "sim/consoleroutines.h"
#include "sim/zhardsim.h"

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int drain(ZHardSim& sim)
{
    int n = 0;
    while (sim.takeNextReply() > 0)
        ++n;
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    silenceLog();
    QTextStream out(stdout);

    WvLoadSetting dictionary;
    setGlobalLoadSetting(&dictionary);
    g_didbank = new KvDidBank;
    ZHardSim sim;
    g_hardsim = &sim;

    for (int screens : {2, 3}) {
        sim.resetForModel(screens);
        g_didbank->setNScreens(screens);
        const int model = screens == 3 ? 1 : 0;
        for (bool snapshot : {true, false}) {
            std::vector<double> runs;
            QByteArray image;
            for (int run = 0; run < 21; ++run) {
                QElapsedTimer t;
                t.start();
                if (snapshot)
                    sim.makeSnapshotRiff(model, image);
                else
                    sim.makeAllSysDataRiff(model, image);
                runs.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            out << (screens == 2 ? "16-fader " : "24-fader ")
                << (snapshot ? "makeSnapshotRiff: " : "makeAllSysDataRiff: ") << image.size() << " bytes in "
                << QString::number(median(runs), 'f', 3) << " ms (median of " << runs.size() << ")\n";
            out.flush();
        }
    }

    // Every channel rising from the bottom over 100 units (198 steps).
    SetParmValue(kParmAFVMasterEnable, 0, 1);
    for (uint p = 0; p < 77; ++p) {
        SetParmValue(kParmAFVModuleEnable, p, 1);
        SetParmValue(kParmAFVWaitTime, p, 0);
        SetParmValue(kParmAFVRiseTime, p, 100);
        SetParmValue(kParmAFVOnLevel, p, 1000);
        SetParmValue(kParmModuleFaderLvl, p, 0);
    }
    for (int i = 0; i < 48; ++i)
        g_didbank->setValue(0xE270, quint16(i), 0);
    afvInitialize(true);
    sim.setActive(true);
    for (uint p = 0; p < 77; ++p)
        AFV_OnEventHandler(p);
    sim.runAfvCycle(); // waiting -> rising
    drain(sim);
    std::vector<double> runs;
    int messages = 0;
    for (int c = 0; c < 150; ++c) {
        QElapsedTimer t;
        t.start();
        sim.runAfvCycle();
        runs.push_back(double(t.nsecsElapsed()) / 1e3);
        messages = drain(sim);
    }
    out << "AFV cycle, 77 channels fading: " << QString::number(median(runs), 'f', 1) << " us (median of "
        << runs.size() << ", best " << QString::number(*std::min_element(runs.begin(), runs.end()), 'f', 1)
        << " us), " << messages << " messages queued per cycle\n";
    return 0;
}
