// Time to compute one EQ response curve: a full EQ-screen graph update (500
// points, four bands, HPF, 31 graphic-EQ bands) and a 75 × 42 strip curve, each
// by a direct scene-graph update call; and the table build at first use. The
// numbers are shown, never asserted.
#include "graph/kveqgraph.h"
#include "graph/kveqtables.h"
#include "graph/kvinputeqgraph.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSGNode>
#include <QTest>

#include <memory>

namespace {
template <typename Item>
struct Probe : Item
{
    std::unique_ptr<QSGNode> root;
    void paint()
    {
        QSGNode* next = Item::updatePaintNode(root.get(), nullptr);
        if (next != root.get())
            root.reset(next);
    }
};

template <typename Item>
void allBands(Item& item)
{
    item.setActivated(true);
    item.setLowBand(true);
    item.setLowMidBand(true);
    item.setHighMidBand(true);
    item.setHighBand(true);
    item.setLowFreq(80);
    item.setLowMidFreq(400);
    item.setHighMidFreq(2500);
    item.setHighFreq(8000);
    item.setLowGain(6);
    item.setLowMidGain(-4);
    item.setHighMidGain(3);
    item.setHighGain(-6);
    item.setLowMidQ(20);
    item.setHighMidQ(40);
    item.setLowCutFilter(true);
    item.setHpfFreq(100);
}
} // namespace

class BenchEqGraphs : public QObject
{
    Q_OBJECT
private slots:
    void tableBuild()
    {
        QElapsedTimer timer;
        timer.start();
        KvEqTables::main();
        const qint64 mainNs = timer.nsecsElapsed();
        timer.restart();
        KvEqTables::compact();
        const qint64 compactNs = timer.nsecsElapsed();
        qInfo("table build at first use: main set %.2f ms, compact set %.2f ms (about 4-5 ms expected for the bells)",
              mainNs / 1e6, compactNs / 1e6);
    }

    void eqScreenGraph()
    {
        Probe<KvEqGraph> item;
        item.setSize(QSizeF(500, 265));
        allBands(item);
        item.setGeqEnable(true);
        item.setCurrentCh(768);
        QList<int> gains;
        for (int band = 0; band < 31; ++band)
            gains.append((band % 7 - 3) * 20);
        item.setQGeqData(gains);
        item.paint();
        QBENCHMARK {
            item.paint();
        }
    }

    void stripCurve()
    {
        Probe<KvInputEqGraph> item;
        item.setSize(QSizeF(75, 42));
        allBands(item);
        item.paint();
        QBENCHMARK {
            item.paint();
        }
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BenchEqGraphs bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_eqgraphs.moc"
