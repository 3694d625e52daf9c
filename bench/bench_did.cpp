// Dictionary speed: loading the built-in table, and one lookup per received DID record
// over a mixed stream, through the index and through the plain walk over all rows.
#include "did/wvloadsetting.h"

#include <QLoggingCategory>
#include <QtGlobal>
#include <cstdio>
#include <map>
#include <string>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

// Misses log a line each; the benchmark measures the lookup, not the terminal.
void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// 0: channel parameters only (no log lines); 1: with bulk packets and GEQ bands (chains
// that log "unmatch" on the way); 2: as 1 with 3 % misses.
std::vector<uint32_t> makeStream(int kind)
{
    std::mt19937 rng(20261216);
    const uint16_t channels[] = {0, 1, 7, 15, 31, 39, 256, 257, 512, 515, 768, 780, 789, 1024};
    const uint16_t channelDids[] = {0xE1D1, 0xE1D2, 0xE1E0, 0xE155, 0xE159, 0xE15D, 0xE1A0,
                                    0xE120, 0xE1F0, 0xE1F5, 0xE206, 0xE250, 0xE2F0, 0xE103};
    const uint32_t bulk[] = {0xB1D10000, 0xB1D10100, 0xB1D10200, 0xB1D10300, 0xB1500000,
                             0xB1900300, 0xB2900000, 0xB2A00000, 0xB1F00100, 0xE0F0F18C};
    const uint32_t misses[] = {0x12340000, 0x9FFF0100, 0xE0F0F18E, 0xAFFF0000, 0x91F00000};
    std::vector<uint32_t> stream;
    for (int n = 0; n < 4096; ++n) {
        const unsigned pick = kind == 0 ? 99 : rng() % 100;
        if (kind == 2 && pick < 3) {
            stream.push_back(misses[rng() % std::size(misses)]);
        } else if (pick < 15) {
            stream.push_back(bulk[rng() % std::size(bulk)]);
        } else if (pick < 20) {
            stream.push_back(0x90000000u | ((rng() % 31) << 16) | (768u + rng() % 22)); // GEQ bands
        } else {
            const uint32_t did = channelDids[rng() % std::size(channelDids)];
            stream.push_back((did << 16) | channels[rng() % std::size(channels)]);
        }
    }
    return stream;
}

void BM_LoadTable(benchmark::State& state)
{
    for (auto _ : state) {
        WvLoadSetting dict;
        benchmark::DoNotOptimize(dict.rows().size());
    }
}
BENCHMARK(BM_LoadTable)->Unit(benchmark::kMicrosecond);

template<bool Walk>
void BM_FindDid(benchmark::State& state)
{
    // Range 1 set: the lookup's debug lines on, as every lookup built them before.
    if (state.range(1))
        QLoggingCategory::setFilterRules(QStringLiteral("aurivox.did.lookup.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    WvLoadSetting dict;
    const std::vector<uint32_t> stream = makeStream(int(state.range(0)));
    size_t k = 0;
    int sizes = 0;
    for (auto _ : state) {
        bool valid = false;
        const uint32_t address = stream[k];
        k = (k + 1) % stream.size();
        const DidDictionaryRow& row = Walk ? dict.findDidByWalk(address, &valid) : dict.findDid(address, &valid);
        sizes += valid ? row.size : 0;
        benchmark::DoNotOptimize(sizes);
    }
    state.SetItemsProcessed(state.iterations());
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
}
BENCHMARK_TEMPLATE(BM_FindDid, false)->Name("BM_FindDid_Index/channel_params")->Args({0, 0});
BENCHMARK_TEMPLATE(BM_FindDid, false)->Name("BM_FindDid_Index/mixed")->Args({1, 0});
BENCHMARK_TEMPLATE(BM_FindDid, false)->Name("BM_FindDid_Index/mixed_with_misses")->Args({2, 0});
BENCHMARK_TEMPLATE(BM_FindDid, false)->Name("BM_FindDid_Index/mixed_debug_lines_on")->Args({1, 1});
BENCHMARK_TEMPLATE(BM_FindDid, true)->Name("BM_FindDid_Walk/channel_params")->Args({0, 0});
BENCHMARK_TEMPLATE(BM_FindDid, true)->Name("BM_FindDid_Walk/mixed")->Args({1, 0});
BENCHMARK_TEMPLATE(BM_FindDid, true)->Name("BM_FindDid_Walk/mixed_with_misses")->Args({2, 0});

// The console table as usual, then one line per figure with its goal.
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto line = [&reporter](const char* figure, const char* name, double goal, const char* unit) {
        // Argument suffixes ("/1/0") follow the registered name.
        auto it = reporter.times.find(name);
        if (it == reporter.times.end())
            it = reporter.times.lower_bound(std::string(name) + "/");
        if (it == reporter.times.end() || it->first.rfind(name, 0) != 0)
            return;
        std::printf("%s: %.1f %s; goal <= %.1f %s; ratio %.2f\n", figure, it->second, unit, goal, unit,
                    it->second / goal);
    };
    line("findDid, mixed stream", "BM_FindDid_Index/mixed", 60, "ns");
    line("findDid, mixed stream with misses", "BM_FindDid_Index/mixed_with_misses", 60, "ns");
    line("findDid, channel records", "BM_FindDid_Index/channel_params", 60, "ns");
    line("findDid, mixed stream, debug lines on (as before)", "BM_FindDid_Index/mixed_debug_lines_on", 60, "ns");
    line("dictionary table load", "BM_LoadTable", 200, "us");
    return 0;
}
