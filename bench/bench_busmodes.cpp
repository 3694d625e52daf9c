// 24-fader model: setDcaSpillOver with every channel in DCA 1 (alternating the
// spilled DCA so each round refills all 24 slots), setBussMode over all 71
// sources, and rebuildSendsIndexes after a link change. Prints the median time
// per call; the spill also logs its own elapsed time, which is silenced here.
#include "benchquiet.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "data/wvdatamanager.h"

namespace {
template <typename P, typename F>
double medianMicros(int rounds, P&& prepare, F&& step)
{
    std::vector<double> samples;
    samples.reserve(size_t(rounds));
    for (int r = 0; r < rounds; ++r) {
        prepare(r);
        const auto start = std::chrono::steady_clock::now();
        step(r);
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        samples.push_back(elapsed.count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Every id a DCA can hold, in the spill's channel-type order.
QList<int> allChannels()
{
    QList<int> ids;
    const int ranges[][2] = {{0, 40}, {256, 2}, {512, 4}, {768, 22}, {1024, 1}, {1280, 4}, {1536, 8}};
    for (const auto& r : ranges)
        for (int c = r[0]; c < r[0] + r[1]; ++c)
            ids.append(c);
    return ids;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    showWarningsOnly();
    QGuiApplication app(argc, argv);
    WvDataManager manager(3, nullptr);
    for (int chid : allChannels()) {
        manager.setDcaAssign(1, chid, true);
        if (chid % 2)
            manager.setDcaAssign(2, chid, true); // DCA 2 holds every other channel
    }
    constexpr int kRounds = 400;

    const double spill = medianMicros(kRounds, [](int) {}, [&](int r) { manager.setDcaSpillOver(quint16(r % 2)); });
    std::printf("setDcaSpillOver, %d channels in DCA 1       %8.1f us median (%d rounds)\n",
                int(allChannels().size()), spill, kRounds);

    const double buss = medianMicros(kRounds, [](int) {}, [&](int r) { manager.setBussMode(r % 22, r % 2 == 0); });
    std::printf("setBussMode over every source              %8.1f us median (%d rounds)\n", buss, kRounds);

    QList<bool> link = manager.linkFlags();
    const double rebuild = medianMicros(
        kRounds,
        [&](int r) {
            link[39 + 2 * (r % 11)] = !link[39 + 2 * (r % 11)];
            manager.setLink(link);
        },
        [&](int) { manager.rebuildSendsIndexes(); });
    std::printf("rebuildSendsIndexes after a link change    %8.1f us median (%d rounds)\n", rebuild, kRounds);
    return 0;
}
