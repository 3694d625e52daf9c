// Resends every special DID of the 24-fader model through the data manager's
// processors, as a module paste or undo does: phase, trim and name of every channel
// and bus, the eight DCA flags of each, the 23 graphic EQs and the four FX units.
// Prints the records produced and the time per resend.
#include "benchquiet.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvdataproc.h"
#include "model/wvresourcepool.h"

namespace {
constexpr int kNoAssign = 0xFFFF;
constexpr int kGeqHolders = 23;
constexpr int kFxUnits = 4;
constexpr int kFxReturnFirst = 512;

// The first processor that takes the DID sends it.
int apply(const QList<WvDataProc*>& procs, int did, int chid)
{
    for (WvDataProc* p : procs) {
        if (p->apply(did, chid) != 0)
            return 1;
    }
    return 0;
}

int resendAll(const QList<WvDataProc*>& procs)
{
    int taken = 0;
    for (int chid : WvResourcePool::creationList()) {
        if (chid == kNoAssign)
            continue;
        taken += apply(procs, WvDid::KDID_PhaseSw, chid);
        taken += apply(procs, WvDid::KDID_DTrimLvl, chid);
        taken += apply(procs, WvDid::KDID_ChName, chid);
        for (int dca = 0; dca < 8; ++dca)
            taken += apply(procs, WvDid::KDID_DcaAsgn01 + dca, chid);
    }
    for (int holder = 0; holder < kGeqHolders; ++holder)
        taken += apply(procs, WvDid::KDID_GEQMix01 + holder, 0);
    const int fxDids[] = {WvDid::KDID_FxType, WvDid::KDID_FxInLevel, WvDid::KDID_FxOutLevel, WvDid::KDID_FxMixLevel};
    for (int unit = 0; unit < kFxUnits; ++unit) {
        for (int did : fxDids)
            taken += apply(procs, did, kFxReturnFirst + unit);
        for (int p = 0; p < 8; ++p)
            taken += apply(procs, WvDid::KDID_FxParam1 + p, kFxReturnFirst + unit);
    }
    return taken;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    showWarningsOnly();
    QGuiApplication app(argc, argv);
    WvDataManager manager(3, nullptr);
    // Count the writes instead of handing them to the link.
    WvNetApplication* net = &manager.application();
    QObject::disconnect(net, &WvNetApplication::sendToMB0, nullptr, nullptr);
    long records = 0;
    QObject::connect(net, &WvNetApplication::sendToMB0, [&records](const QByteArray&) { ++records; });

    const QList<WvDataProc*>& procs = manager.dataProcs();
    const int taken = resendAll(procs); // warm up
    const long perResend = records;
    constexpr int kRounds = 200;
    records = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r)
        resendAll(procs);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("special-DID resend, 24-fader model (%d DIDs, %ld records)  %8.1f us per resend, %6.0f ns per record "
                "(%d rounds)\n",
                taken, perResend, elapsed.count() / kRounds, elapsed.count() * 1000.0 / (double(records)), kRounds);
    return 0;
}
