// Bulk packets and layer work on the 24-fader model: every bulk packet an offline
// start receives applied again through setData, the layer rebuild on both models,
// and one stereo link of a mix pair. Prints the median time of each.
#include "benchquiet.h"
#include "benchrecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/wvnetapplication.h"
#include "sim/zhardsim.h"

namespace {
struct Record
{
    quint32 address;
    QByteArray bytes;
};

bool isBulkGroup(quint16 group)
{
    const int high = group >> 8;
    return (high >= 0xB1 && high <= 0xB4) || (high >= 0xB7 && high <= 0xB9);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    showWarningsOnly();
    QGuiApplication app(argc, argv);
    g_hardsim = new ZHardSim(&app);
    WvDataManager manager(3, nullptr);

    std::vector<Record> records;
    const auto collect = QObject::connect(&manager.application(), &WvNetApplication::newData,
                                          [&](QByteArray& data, WvNetApplication::eSID sid) {
                                              forEachRecord(data, sid, [&records](quint32 address, const QByteArray& bytes) {
                                                  if (isBulkGroup(quint16(address >> 16)))
                                                      records.push_back({address, bytes});
                                              });
                                          });
    manager.ulx_changeModel(3, true, QString(), QString(), false);
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 30000 && !manager.initialized())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(collect);
    if (!manager.initialized()) {
        std::printf("offline start (24 faders): did not end within 30 s\n");
        return 0;
    }

    // The applier reads from a zero-filled scratch block, as the inbound walk hands it over.
    QByteArray scratch(65536, '\0');
    constexpr int kRounds = 50;
    const double bulk = medianMicros(kRounds, [&](int) {
        for (const Record& r : records) {
            scratch.fill('\0', r.bytes.size());
            std::copy(r.bytes.begin(), r.bytes.end(), scratch.begin());
            manager.setData(WvDid::sEXDID{quint16(r.address >> 16), quint16(r.address)}, 0,
                            reinterpret_cast<uint8_t*>(scratch.data()));
        }
    });
    std::printf("bulk packets of an offline start (24 faders, %d packets) %10.1f us median (%d rounds)\n",
                int(records.size()), bulk, kRounds);

    const double rebuild24 = medianMicros(kRounds, [&](int) { manager.saveCustomLayerAssign(); });
    std::printf("saveCustomLayerAssign, 24 faders                       %10.1f us median (%d rounds)\n", rebuild24,
                kRounds);
    WvDataManager small(2, nullptr);
    const double rebuild16 = medianMicros(kRounds, [&](int) { small.saveCustomLayerAssign(); });
    std::printf("saveCustomLayerAssign, 16 faders                       %10.1f us median (%d rounds)\n", rebuild16,
                kRounds);

    const double link = medianMicros(kRounds, [&](int r) { manager.setStereoLink(768, r % 2 == 0); });
    std::printf("setStereoLink of MIX 1-2 (link and split alternately)  %10.1f us median (%d rounds)\n", link,
                kRounds);
    return 0;
}
