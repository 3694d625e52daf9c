// One drawing pass (the direct updatePaintNode call) of each dynamics curve at
// 240 x 240 with a 2-pixel line, with and without a knee: the work the scene
// graph's synchronisation does for a changed parameter on the gate and
// compressor screens.
#include <QGuiApplication>
#include <QSGNode>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "graph/kvcompgraph.h"
#include "graph/kvduckergraph.h"
#include "graph/kvexpandergraph.h"
#include "graph/kvgategraph.h"

namespace {
template<class Item>
class Driven : public Item
{
public:
    Driven() { this->setSize(QSizeF(240, 240)); }
    ~Driven() override { delete m_root; }
    void pass() { m_root = this->updatePaintNode(m_root, nullptr); }

private:
    QSGNode* m_root = nullptr;
};

template<class Item>
void BM_Update(benchmark::State& state)
{
    Driven<Item> item;
    item.setProperty("lineWidth", 2);
    item.setProperty("thresh", 20);
    item.setProperty("ratio", 4);
    item.setProperty("range", 20);
    item.setProperty("threshStep", 3);
    item.setProperty("knee", int(state.range(0)));
    item.pass(); // nodes built once, outside the measurement
    int step = 0;
    for (auto _ : state) {
        // A changed value each time, as a drag does.
        item.setProperty("thresh", 20 + (++step & 7));
        item.setProperty("threshStep", step & 7);
        item.pass();
    }
}
BENCHMARK_TEMPLATE(BM_Update, KvCompGraph)->Name("BM_Update/compressor")->Arg(0)->Arg(2);
BENCHMARK_TEMPLATE(BM_Update, KvExpanderGraph)->Name("BM_Update/expander")->Arg(0)->Arg(2);
BENCHMARK_TEMPLATE(BM_Update, KvGateGraph)->Name("BM_Update/gate")->Arg(0);
BENCHMARK_TEMPLATE(BM_Update, KvDuckerGraph)->Name("BM_Update/ducker")->Arg(0);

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
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A pass is a small part of a 16 ms frame: a tenth of a millisecond at most.
    const double goalNs = 100000;
    for (const auto& [name, ns] : reporter.times)
        std::printf("%s one update: %.0f ns; goal <= %.0f ns; ratio %.3f\n", name.c_str(), ns, goalNs, ns / goalNs);
    return 0;
}
