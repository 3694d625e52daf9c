// One drawing pass (the direct updatePaintNode call) of each dynamics curve at
// 240 x 240 with a 2-pixel line, with and without a knee: the work the scene
// graph's synchronisation does for a changed parameter on the gate and
// compressor screens. Shown, never asserted.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSGNode>

#include <algorithm>
#include <cstdio>
#include <vector>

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

// Median nanoseconds of one pass with a changed threshold each time, as a drag does.
template<class Item>
double nsPerUpdate(const char* threshold, int knee)
{
    Driven<Item> item;
    item.setProperty("lineWidth", 2);
    item.setProperty("ratio", 4);
    item.setProperty("range", 20);
    item.setProperty("knee", knee);
    item.pass(); // nodes are built once, outside the measurement
    constexpr int kPasses = 20000;
    std::vector<double> runs;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPasses; ++i) {
            item.setProperty(threshold, 2 + (i & 7));
            item.pass();
        }
        runs.push_back(double(timer.nsecsElapsed()) / kPasses);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void line(const char* figure, double ns)
{
    // A pass is a small part of a 16 ms frame: a tenth of a millisecond at most.
    const double goal = 100000;
    std::printf("%s: %.0f ns; goal <= %.0f ns; ratio %.3f\n", figure, ns, goal, ns / goal);
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    line("compressor update, hard knee", nsPerUpdate<KvCompGraph>("thresh", 0));
    line("compressor update, soft knee", nsPerUpdate<KvCompGraph>("thresh", 2));
    line("expander update, hard knee", nsPerUpdate<KvExpanderGraph>("thresh", 0));
    line("expander update, soft knee", nsPerUpdate<KvExpanderGraph>("thresh", 2));
    line("gate update", nsPerUpdate<KvGateGraph>("thresh", 0));
    line("ducker update", nsPerUpdate<KvDuckerGraph>("threshStep", 0));
    return 0;
}
