// Two services a user can drive quickly: supply changes of the dual-power console
// while the error history is full (each change walks the history for room), and
// stage-box gain steps from an encoder (resolve the source, change the device,
// write the DID). Prints the time per change and per step with its goal.
#include "benchquiet.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "data/wvdatamanager.h"
#include "settings/kverroralert.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvsystemerrorinformation.h"

namespace {
using Clock = std::chrono::steady_clock;

void report(const char* what, double us, double goalUs)
{
    std::printf("%s: %.2f us; goal <= %.0f us; ratio %.3f\n", what, us, goalUs, us / goalUs);
}

// 999 console entries that may not be removed (faults still present) and one
// that may, at the front: every new record walks the whole history.
void fillHistory(WvSystemErrorInformation* info)
{
    info->clearHistories();
    QByteArray record(WvSystemErrorInformationItem::kRecordSize, '\0');
    for (int i = 0; i < WvSystemErrorInformation::kHistoryLimit; ++i) {
        record[0] = char(i & 0xFF);
        record[1] = char(i >> 8);
        record[4] = char(i == 0 ? 1 : 0); // recovered
        record[20] = char(WvSystemErrorInformation::MANUAL_RECOVERY);
        info->errorInfoFromHontai(reinterpret_cast<const uint8_t*>(record.constData()), i);
    }
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    showWarningsOnly();
    QGuiApplication app(argc, argv);
    WvDataManager manager(2, nullptr);
    WvSystemErrorInformation* info = manager.systemErrorInformationObject();
    manager.errorAlert()->refreshAll();
    manager.set_isAurivoxDp(true);
    manager.preferencesObject()->setDpRedundancyCheck(true);

    // AC fails and returns: a raise, then a recovery message, each needing room.
    constexpr int kChanges = 400;
    fillHistory(info);
    auto start = Clock::now();
    for (int i = 0; i < kChanges; ++i)
        manager.setAcDcVoltageError(i % 2 == 0, false);
    std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    report("Supply change with a full error history", elapsed.count() / kChanges, 500);

    KvExternalDante* ext = manager.externalDante();
    ext->setMountedDeviceDanteIndex(0, 12);
    ext->setExDanteRoutingIn(0, 0, 0);
    WvInputSource* source = manager.getInputSource(65);
    constexpr int kSteps = 20000;
    start = Clock::now();
    for (int i = 0; i < kSteps; ++i)
        manager.ql16api_setGainDelta(source, i % 2 ? 1 : -1);
    QCoreApplication::processEvents();
    elapsed = Clock::now() - start;
    report("Stage-box gain step", elapsed.count() / kSteps, 100);
    return 0;
}
