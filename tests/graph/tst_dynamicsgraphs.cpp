#include "graph/kvcdcirclepoint.h"
#include "graph/kvcompgraph.h"
#include "graph/kvduckergraph.h"
#include "graph/kvexpandergraph.h"
#include "graph/kvgategraph.h"
#include "graph/kvgecirclepoint.h"
#include "glwindow.h"
#include "nodeprobe.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTest>

namespace {
// One vertex expected at `index` of node `node` (-1 the root).
struct Pick {
    int node;
    int index;
    QPointF at;
};
using Picks = QVector<Pick>;
using Points = QVector<QPointF>;
} // namespace

// Before the templates below fetch them.
Q_DECLARE_METATYPE(Pick)
Q_DECLARE_METATYPE(Picks)

namespace {

void applyProperties(QObject* item, const QVariantMap& props)
{
    for (auto it = props.cbegin(); it != props.cend(); ++it)
        QVERIFY2(item->setProperty(it.key().toLatin1(), it.value()), qPrintable(it.key()));
}

// Columns shared by the vertex tables: the properties set, one node's whole
// vertex list (empty: not checked), single vertices, and output values.
void addColumns()
{
    QTest::addColumn<qreal>("size");
    QTest::addColumn<QVariantMap>("props");
    QTest::addColumn<int>("node");
    QTest::addColumn<Points>("points");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QVariantMap>("outputs");
}

template<class Item>
void checkRow()
{
    QFETCH(qreal, size);
    QFETCH(QVariantMap, props);
    QFETCH(int, node);
    QFETCH(Points, points);
    QFETCH(Picks, picks);
    QFETCH(QVariantMap, outputs);
    NodeProbe<Item> item(size, size);
    applyProperties(&item, props);
    item.pass();
    QVERIFY(allFinite(item));
    if (!points.isEmpty())
        COMPARE_POINTS(item.vertices(node), points);
    for (const Pick& p : picks) {
        const Points all = item.vertices(p.node);
        QVERIFY(p.index < all.size());
        QVERIFY2(near(all[p.index], p.at, 0.01),
                 qPrintable(QStringLiteral("node %1 vertex %2: got (%3, %4), want (%5, %6)")
                                .arg(p.node).arg(p.index).arg(all[p.index].x()).arg(all[p.index].y())
                                .arg(p.at.x()).arg(p.at.y())));
    }
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it)
        QCOMPARE(item.property(it.key().toLatin1()).toDouble(), it.value().toDouble());
}

// Knee sample k of a knee fill strip sits at vertex 2k + 1 (curve side).
constexpr int sample(int k) { return 2 * k + 1; }

// Every vertex of a knob disc (50 vertices) equals its centre only when hidden;
// the first vertex is always the centre.
QPointF centreOf(const Points& disc) { return disc.first(); }
bool collapsed(const Points& disc)
{
    for (const QPointF& p : disc)
        if (p != disc.first())
            return false;
    return true;
}
} // namespace

class TestDynamicsGraphs : public QObject
{
    Q_OBJECT
private slots:
    void compressor_data()
    {
        addColumns();
        const QVariantMap base{{"thresh", 20}, {"ratio", 10}};
        QVariantMap knee2 = base;
        knee2["knee"] = 2;
        QTest::newRow("hard knee") << 80.0 << base << -1
            << Points{{1, 80}, {1, 79}, {60, 20}, {60, 79}, {60, 79}, {60, 20}, {79, 79}, {79, 10}} << Picks{}
            << QVariantMap{{"dthy", 20}, {"ry", 10}, {"dgainy", 0}};
        QTest::newRow("soft knee") << 80.0 << knee2 << -1
            << Points{{1, 80}, {1, 79}, {52, 28}, {52, 79}, {68, 79}, {68, 16}, {79, 79}, {79, 10}}
            << Picks{{0, sample(50), {60.25, 20.5}}, {0, sample(99), {68.82, 16.06}}, {0, sample(0), {52, 28}},
                     {0, 2 * 50, {60.25, 79}}}
            << QVariantMap{{"dthy", 20}, {"ry", 10}};
        QTest::newRow("automake lifts by half the reduction")
            << 80.0 << QVariantMap{{"thresh", 40}, {"ratio", 20}, {"automake", true}, {"gain", 7}} << -1
            << Points{{1, 60}, {1, 79}, {40, 20}, {40, 79}, {40, 79}, {40, 20}, {79, 79}, {79, 20}} << Picks{}
            << QVariantMap{{"dgainy", 20}, {"ry", 20}, {"dthy", 40}};
        QTest::newRow("make-up gain") << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", 10}, {"gain", 10}} << 1
            << Points{{0, 70}, {0, 70}, {60, 10}, {60, 10}} << Picks{{-1, 7, {79, 0}}}
            << QVariantMap{{"dgainy", 10}, {"ry", 0}};
        QTest::newRow("ratio 0 knee ends on the unity line")
            << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", 0}, {"knee", 2}} << -1 << Points{}
            << Picks{{0, sample(99), {68.82, 11.16}}, {-1, 7, {79, 0}}} << QVariantMap{{"ry", 0}};
        QTest::newRow("line hangs below the curve")
            << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", 10}, {"lineWidth", 2}} << 2
            << Points{{60, 20}, {60, 22}, {79, 10}, {79, 12}} << Picks{{1, 0, {0, 80}}, {1, 1, {0, 82}}}
            << QVariantMap{};
        QTest::newRow("thresh 0 mid knee") << 80.0 << QVariantMap{{"thresh", 0}, {"ratio", 10}, {"knee", 1}} << -1
            << Points{{1, 80}, {1, 79}, {80, 0}, {80, 79}, {80, 79}, {80, 0}, {79, 79}, {79, 0}} << Picks{}
            << QVariantMap{{"dthy", 0}, {"ry", 0}};
        QTest::newRow("thresh 0 soft knee") << 80.0 << QVariantMap{{"thresh", 0}, {"ratio", 20}, {"knee", 2}} << -1
            << Points{} << Picks{{0, sample(0), {72, 8}}} << QVariantMap{{"dthy", 0}};
        QTest::newRow("ratio and thresh out of range")
            << 80.0 << QVariantMap{{"thresh", 60}, {"ratio", 25}, {"knee", 2}, {"lineWidth", 2}} << -1 << Points{}
            << Picks{} << QVariantMap{{"dthy", 60}, {"ry", 75}};
    }
    void compressor() { checkRow<KvCompGraph>(); }

    void expander_data()
    {
        addColumns();
        QTest::newRow("ratio 64") << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", 64}} << -1 << Points{}
            << Picks{} << QVariantMap{{"dthx", 60}, {"dthy", 20}, {"rx", 59}};
        QTest::newRow("ratio 2 soft knee") << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", 2}, {"knee", 2}} << -1
            << Points{{80, 0}, {68, 12}, {80, 12}, {80, 27}, {56, 27}, {80, 80}, {30, 80}}
            << Picks{{0, sample(50), {61, 19.75}}, {0, 2 * 50, {80, 19.75}}} << QVariantMap{{"rx", 30}};
        QTest::newRow("line left of the curve")
            << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", 2}, {"knee", 2}, {"lineWidth", 2}} << 2
            << Points{{54, 27}, {56, 27}, {28, 80}, {30, 80}}
            << Picks{{1, 0, {78, 0}}, {1, 3, {68, 12}}, {3, 2 * 50 + 1, {59, 19.75}}} << QVariantMap{};
        QTest::newRow("hard knee is a one-pixel step") << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", 2}} << -1
            << Points{{80, 0}, {60, 20}, {80, 20}, {80, 19}, {60, 19}, {80, 80}, {30, 80}} << Picks{}
            << QVariantMap{};
        QTest::newRow("ratio 1") << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", 1}} << -1 << Points{}
            << Picks{{-1, 6, {0, 80}}} << QVariantMap{{"rx", 0}};
        QTest::newRow("ratio 0 draws as 1") << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", 0}, {"knee", 1}} << -1
            << Points{} << Picks{{-1, 6, {0, 80}}} << QVariantMap{{"rx", 0}};
        QTest::newRow("negative ratio draws as 1") << 80.0 << QVariantMap{{"thresh", 20}, {"ratio", -3}} << -1
            << Points{} << Picks{{-1, 6, {0, 80}}} << QVariantMap{{"rx", 0}};
        QTest::newRow("thresh 0 soft knee starts in the corner")
            << 80.0 << QVariantMap{{"thresh", 0}, {"ratio", 4}, {"knee", 2}} << -1 << Points{}
            << Picks{{-1, 1, {80, 0}}} << QVariantMap{{"dthx", 80}};
        QTest::newRow("thresh 0 mid knee starts outside") << 80.0 << QVariantMap{{"thresh", 0}, {"ratio", 4}, {"knee", 1}}
            << -1 << Points{} << Picks{{-1, 1, {84, -4}}} << QVariantMap{};
        QTest::newRow("threshold on the bottom edge")
            << 80.0 << QVariantMap{{"thresh", 80}, {"ratio", 4}, {"knee", 2}} << -1 << Points{} << Picks{}
            << QVariantMap{{"dthx", 0}, {"dthy", 80}};
    }
    void expander() { checkRow<KvExpanderGraph>(); }

    void gate_data()
    {
        addColumns();
        QTest::newRow("thresh 40 range 20")
            << 80.0 << QVariantMap{{"thresh", 40}, {"range", 20}, {"lineWidth", 2}} << -1
            << Points{{20, 80}, {80, 80}, {40, 60}, {80, 0}, {40, 40}} << Picks{}
            << QVariantMap{{"dthy", 40}, {"dthgy", 60}};
        QTest::newRow("line two pixels below")
            << 80.0 << QVariantMap{{"thresh", 40}, {"range", 20}, {"lineWidth", 2}} << 0
            << Points{{17, 82}, {20, 82}, {38, 60.9}, {40, 62}, {38, 40.9}, {40, 42}, {80, -1}, {80, 2}} << Picks{}
            << QVariantMap{};
        QTest::newRow("range past the bottom edge") << 80.0 << QVariantMap{{"thresh", 70}, {"range", 60}} << -1
            << Points{{10, 80}, {80, 80}, {10, 80}, {80, 0}, {10, 70}} << Picks{}
            << QVariantMap{{"dthy", 70}, {"dthgy", 80}};
        QTest::newRow("range 0 is the unity line") << 80.0 << QVariantMap{{"thresh", 30}, {"range", 0}} << -1
            << Points{{0, 80}, {80, 80}, {50, 30}, {80, 0}, {50, 30}} << Picks{}
            << QVariantMap{{"dthgy", 30}};
        QTest::newRow("range 200") << 80.0 << QVariantMap{{"thresh", 40}, {"range", 200}} << -1 << Points{}
            << Picks{{-1, 0, {40, 80}}, {-1, 2, {40, 80}}} << QVariantMap{{"dthgy", 80}};
    }
    void gate() { checkRow<KvGateGraph>(); }

    void ducker_data()
    {
        addColumns();
        QTest::newRow("steps 0 / 0") << 80.0 << QVariantMap{{"lineWidth", 2}} << -1
            << Points{{0, 80}, {74, 6}, {74, 80}, {3, 80}, {80, 3}, {80, 80}}
            << Picks{{0, 10, {74, 9}}, {0, 8, {74, 9 - 2.8}}, {0, 14, {80, 3}}}
            << QVariantMap{{"attenuation", 3}, {"dthx", 74}, {"dthy", 6}};
        QTest::newRow("infinite attenuation") << 80.0 << QVariantMap{{"attenuationStep", 6}, {"lineWidth", 2}} << 0
            << Points{{0, 77.2}, {0, 80}, {74, 3.2}, {74, 6}, {76, 1.2}, {76, 4}, {74, 6}, {76, 80}, {74, 80},
                      {76, 80}, {74, 80}, {76, 80}, {76, 80}, {76, 80}, {76, 80}}
            << Picks{{-1, 3, {80, 80}}, {-1, 4, {80, 80}}} << QVariantMap{{"attenuation", 65535}};
        QTest::newRow("step 7 takes 3 dB") << 80.0 << QVariantMap{{"attenuationStep", 7}} << -1 << Points{}
            << Picks{{-1, 3, {3, 80}}} << QVariantMap{{"attenuation", 3}};
        QTest::newRow("negative step takes 3 dB") << 80.0 << QVariantMap{{"attenuationStep", -1}} << -1
            << Points{} << Picks{{-1, 4, {80, 3}}} << QVariantMap{{"attenuation", 3}};
        QTest::newRow("threshStep 9") << 80.0 << QVariantMap{{"threshStep", 9}, {"attenuationStep", 4}} << -1
            << Points{} << Picks{{-1, 1, {20, 60}}, {-1, 3, {18, 80}}}
            << QVariantMap{{"dthx", 20}, {"dthy", 60}, {"attenuation", 18}};
        QTest::newRow("threshStep 12") << 80.0 << QVariantMap{{"threshStep", 12}} << -1 << Points{}
            << Picks{{-1, 1, {2, 78}}} << QVariantMap{{"dthy", 78}, {"dthx", 2}};
    }
    void ducker() { checkRow<KvDuckerGraph>(); }

    void compressorMarker_data()
    {
        addColumns();
        const QVariantMap comp{{"thresh", 20}, {"ratio", 10}};
        QTest::newRow("compressor") << 240.0 << comp << -1
            << Points{{179.25, 0}, {180.75, 0}, {179.25, 240}, {180.75, 240}}
            << Picks{{0, 0, {180, 0}}, {0, 1, {180, -7}}, {0, 2, {187, 0}}, {1, 0, {180, 60}}, {1, 2, {197, 60}},
                     {6, 0, {240, 30}}, {9, 0, {0, 240}}, {9, 1, {-7, 240}}, {10, 3, {5, 240}}, {4, 2, {0, 0}}}
            << QVariantMap{};
        QVariantMap automake = comp;
        automake["automake"] = true;
        QTest::newRow("automake hides the make-up diamond") << 240.0 << automake << 9 << Points(6) << Picks{}
            << QVariantMap{};
        QTest::newRow("make-up gain") << 240.0 << QVariantMap{{"thresh", 20}, {"ratio", 10}, {"gain", 10}} << 10
            << Points{{0, 210}, {-5, 210}, {0, 215}, {5, 210}, {0, 205}, {-5, 210}}
            << Picks{{1, 0, {180, 30}}, {6, 0, {240, 0}}} << QVariantMap{};
        QTest::newRow("ducker infinite") << 240.0 << QVariantMap{{"effectType", 1}, {"attenuationStep", 6}} << 4
            << Points{{0, 239.25}, {0, 240.75}, {240, 239.25}, {240, 240.75}}
            << Picks{{6, 0, {222, 240}}, {1, 0, {222, 18}}, {5, 0, {240, 240}}, {5, 1, {233, 240}}, {9, 0, {0, 0}}}
            << QVariantMap{};
    }
    void compressorMarker() { checkRow<KvCDCirclePoint>(); }

    void gateMarker_data()
    {
        addColumns();
        QTest::newRow("gate") << 240.0 << QVariantMap{{"gateThresh", 40}, {"range", 20}} << 4
            << Points{{0, 179.25}, {0, 180.75}, {240, 179.25}, {240, 180.75}}
            << Picks{{1, 0, {120, 120}}, {6, 0, {120, 180}}, {-1, 0, {119.25, 0}}} << QVariantMap{};
        QTest::newRow("expander ratio 1") << 240.0 << QVariantMap{{"effectType", 1}, {"exThresh", 20}, {"ratio", 1}}
            << 4 << Points(4) << Picks{{6, 0, {0, 240}}, {1, 0, {180, 60}}} << QVariantMap{};
        QTest::newRow("expander ratio 0") << 240.0 << QVariantMap{{"effectType", 1}, {"exThresh", 20}} << 5
            << Points(6) << Picks{{6, 0, {0, 240}}} << QVariantMap{};
        QTest::newRow("expander ratio 4") << 240.0 << QVariantMap{{"effectType", 1}, {"exThresh", 20}, {"ratio", 4}}
            << -1 << Points{} << Picks{{6, 0, {135, 240}}} << QVariantMap{};
        QTest::newRow("neither") << 240.0 << QVariantMap{{"effectType", 2}, {"gateThresh", 40}} << -1
            << Points{{-0.75, 0}, {0.75, 0}, {-0.75, 240}, {0.75, 240}} << Picks{{1, 0, {0, 0}}, {6, 0, {0, 0}}}
            << QVariantMap{};
    }
    void gateMarker() { checkRow<KvGECirclePoint>(); }

    // A knob is three discs of 16 sectors; one whose centre lies above the top
    // edge collapses to its centre.
    void knobs()
    {
        NodeProbe<KvCDCirclePoint> item(240, 240);
        item.setThresh(20);
        item.setRatio(10);
        item.pass();
        const Points disc = item.vertices(1);
        QCOMPARE(disc.size(), 50);
        QCOMPARE(disc.last(), disc.first());
        for (const QPointF& p : disc) {
            const qreal r = std::hypot(p.x() - 180, p.y() - 60);
            QVERIFY(p == centreOf(disc) || std::abs(r - 17) < 1e-3);
        }
        QVERIFY(near(item.vertices(2)[1], QPointF(180 + 5 * std::cos(M_PI / 8), 60 + 5 * std::sin(M_PI / 8)), 1e-4));
        QVERIFY(near(item.vertices(3)[5], QPointF(180 + 4 * std::cos(-M_PI / 8), 60 + 4 * std::sin(-M_PI / 8)), 1e-4));

        // Make-up 20 dB lifts the curve end (30) above the top edge: the Y knob hides.
        item.setGain(20);
        item.pass();
        for (int knob : {6, 7, 8}) {
            QVERIFY(collapsed(item.vertices(knob)));
            QVERIFY(near(centreOf(item.vertices(knob)), QPointF(240, -30)));
        }
        QVERIFY(!collapsed(item.vertices(1)));
        // Threshold 10 with 20 dB: the X knob (30 - 60) hides as well.
        item.setThresh(10);
        item.pass();
        QVERIFY(collapsed(item.vertices(1)));
    }

    // Colour dimming keeps the base colour; a colour written after the factor
    // stays undimmed until the factor changes.
    void dimming()
    {
        NodeProbe<KvCompGraph> item;
        item.setFillColor(QColor(0x22, 0xA1, 0xFF));
        item.setSs_opacity(0.55);
        item.pass();
        QCOMPARE(item.colour(-1), QColor(0x12, 0x58, 0x8C));
        QCOMPARE(item.colour(0), QColor(0x12, 0x58, 0x8C));
        QCOMPARE(item.colour(1), QColor(Qt::white));

        item.setFillColor(QColor(0x40, 0x80, 0xC0, 0x80));
        item.pass();
        QCOMPARE(item.colour(-1), QColor(0x40, 0x80, 0xC0, 0x80));
        item.setSs_opacity(0.5);
        item.pass();
        QCOMPARE(item.colour(-1), QColor(0x20, 0x40, 0x60)); // opaque

        NodeProbe<KvGateGraph> fresh;
        QCOMPARE(fresh.fillColor(), QColor(0x22, 0xA1, 0xFF));
        fresh.setSs_opacity(0.55);
        fresh.pass();
        QCOMPARE(fresh.colour(-1), QColor(Qt::black));

        NodeProbe<KvDuckerGraph> bright;
        bright.setFillColor(QColor(200, 100, 0));
        bright.setSs_opacity(2);
        bright.pass();
        QCOMPARE(bright.colour(-1), QColor(255, 200, 0));
    }

    // The node tree is built once; later passes rewrite every geometry and
    // touch only materials whose colour changed.
    void nodesBuiltOnce_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVector<int>>("counts");
        QTest::addColumn<int>("fillNodes");
        QTest::newRow("compressor") << "KvCompGraph" << QVector<int>{8, 200, 4, 4, 200} << 2;
        QTest::newRow("expander") << "KvExpanderGraph" << QVector<int>{7, 200, 4, 4, 200} << 2;
        QTest::newRow("gate") << "KvGateGraph" << QVector<int>{5, 8} << 1;
        QTest::newRow("ducker") << "KvDuckerGraph" << QVector<int>{6, 15} << 1;
    }
    void nodesBuiltOnce()
    {
        QFETCH(QString, type);
        QFETCH(QVector<int>, counts);
        QFETCH(int, fillNodes);
        std::unique_ptr<KvGraphNodeItemProbe> item = makeProbe(type);
        QSGNode* first = item->passNodes();
        QCOMPARE(item->nodeCount(), counts.size());
        for (int i = 0; i < counts.size(); ++i) {
            QCOMPARE(item->node(i - 1)->geometry()->vertexCount(), counts[i]);
            QVERIFY(item->node(i - 1)->flags().testFlag(QSGNode::OwnsGeometry));
            QVERIFY(item->node(i - 1)->flags().testFlag(QSGNode::OwnsMaterial));
        }

        QCOMPARE(item->passNodes(), first);
        QCOMPARE(item->nodeCount(), counts.size());
        QCOMPARE(item->materialMarks(), 0);
        QCOMPARE(item->geometryMarks(), counts.size());

        item->object()->setProperty("fillColor", QColor(Qt::red));
        item->passNodes();
        QCOMPARE(item->materialMarks(), fillNodes);
    }

    // Outputs: the compressor's never ask for a redraw, the expander's do when
    // they change; gate and ducker signal theirs on every pass without a loop.
    void outputSignals()
    {
        NodeProbe<KvCompGraph> comp;
        comp.setThresh(20);
        comp.setRatio(10);
        QSignalSpy compDthy(&comp, &KvCompGraph::dthyChanged);
        comp.pass();
        QCOMPARE(compDthy.count(), 1);
        QCOMPARE(comp.redraws, 0);
        comp.setDthy(33.7);
        QCOMPARE(comp.dthy(), 33.0);
        QCOMPARE(comp.redraws, 0);

        NodeProbe<KvExpanderGraph> exp;
        exp.setThresh(20);
        exp.setRatio(2);
        QSignalSpy expRx(&exp, &KvExpanderGraph::rxChanged);
        exp.pass();
        QCOMPARE(expRx.count(), 1);
        QCOMPARE(exp.redraws, 3);
        exp.pass();
        QCOMPARE(expRx.count(), 1);
        QCOMPARE(exp.redraws, 0);

        NodeProbe<KvGateGraph> gate;
        gate.setThresh(40);
        gate.setRange(20);
        QSignalSpy gateDthy(&gate, &KvGateGraph::dthyChanged);
        QSignalSpy gateDthgy(&gate, &KvGateGraph::dthgyChanged);
        gate.pass();
        QCOMPARE(gate.redraws, 2);
        QCOMPARE(gateDthy.count(), 2); // the change and the pass's end
        gate.pass();
        QCOMPARE(gate.redraws, 0);
        QCOMPARE(gateDthy.count(), 3);
        QCOMPARE(gateDthgy.count(), 3);

        NodeProbe<KvDuckerGraph> duck;
        QSignalSpy att(&duck, &KvDuckerGraph::attenuationChanged);
        QSignalSpy dthx(&duck, &KvDuckerGraph::dthxChanged);
        duck.pass();
        QCOMPARE(duck.redraws, 3);
        duck.pass();
        QCOMPARE(duck.redraws, 0);
        QCOMPARE(att.count(), 3);
        QCOMPARE(dthx.count(), 3);
        QCOMPARE(duck.attenuation(), 3);
    }

    // Before layout the items draw nothing and keep their outputs.
    void zeroSize()
    {
        NodeProbe<KvGateGraph> gate(0, 0);
        gate.setThresh(40);
        gate.pass();
        QCOMPARE(gate.vertices(-1), Points(5));
        QCOMPARE(gate.dthy(), 1.0);
        gate.setSize(QSizeF(80, 80));
        gate.pass();
        QCOMPARE(gate.dthy(), 40.0);
        gate.setSize(QSizeF(0.5, 80));
        gate.pass();
        QCOMPARE(gate.vertices(0), Points(8));
        QCOMPARE(gate.dthy(), 40.0);

        NodeProbe<KvExpanderGraph> exp(0, 0);
        exp.setThresh(20);
        exp.setKnee(2);
        exp.pass();
        QVERIFY(allFinite(exp));
        QCOMPARE(exp.vertices(3), Points(200));
        QCOMPARE(exp.dthx(), 0.0);

        NodeProbe<KvDuckerGraph> duck(0, 0);
        duck.pass();
        QCOMPARE(duck.attenuation(), 1);
        NodeProbe<KvCompGraph> comp(0, 0);
        comp.setThresh(20);
        comp.pass();
        QCOMPARE(comp.vertices(-1), Points(8));
        NodeProbe<KvGECirclePoint> marker(0, 0);
        marker.pass();
        QCOMPARE(marker.vertices(1), Points(50));
    }

    // On a window: the fill lies under the curve and nothing above it. The
    // software scene graph (the headless runs) draws no custom geometry, so
    // there the same points stay the window's colour.
    void drawsUnderTheCurve()
    {
        qmlRegisterType<KvCompGraph>("KvCompGraph", 1, 0, "KvCompGraph");
        qmlRegisterType<KvGateGraph>("KvGateGraph", 1, 0, "KvGateGraph");
        QQmlApplicationEngine engine;
        engine.loadData(R"(
            import QtQuick
            import KvCompGraph 1.0
            import KvGateGraph 1.0
            Window {
                width: 180; height: 80; visible: true; color: "black"
                KvCompGraph { width: 80; height: 80; thresh: 20; ratio: 10; lineWidth: 2 }
                KvGateGraph { id: gate; x: 100; width: 80; height: 80; thresh: 40; range: 20; lineWidth: 2 }
                Item { objectName: "handle"; visible: false; y: gate.dthgy }
            })");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The output a screen places its handle with arrives from the drawing pass.
        auto* handle = window->findChild<QQuickItem*>(QStringLiteral("handle"));
        QVERIFY(handle);
        QTRY_COMPARE(handle->y(), 60.0);
        const QImage image = window->grabWindow();
        auto pixel = [&image](int x, int y) {
            return QColor(image.pixel(qRound(x * image.devicePixelRatio()), qRound(y * image.devicePixelRatio())));
        };
        const bool drawn = window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
        if (qEnvironmentVariableIsSet("AURIVOX_REQUIRE_GL"))
            QVERIFY2(drawn, "the OpenGL test entry got another scene graph backend");
        const QColor fill = drawn ? QColor(0x22, 0xA1, 0xFF) : QColor(Qt::black);
        const QColor empty(Qt::black);
        struct Probe {
            int x, y;
            bool filled;
        };
        const Probe probes[] = {
            // compressor
            {70, 40, true}, {30, 65, true}, {70, 8, false}, {30, 40, false},
            // gate, 100 pixels to the right
            {160, 50, true}, {130, 75, true}, {160, 10, false}, {130, 65, false},
        };
        for (const Probe& p : probes)
            QVERIFY2(pixel(p.x, p.y) == (p.filled ? fill : empty),
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(p.x).arg(p.y).arg(pixel(p.x, p.y).name())));
    }

private:
    // Type-erased probe for the table over the four curve types.
    struct KvGraphNodeItemProbe {
        virtual ~KvGraphNodeItemProbe() = default;
        virtual QSGNode* passNodes() = 0;
        virtual int nodeCount() const = 0;
        virtual QSGGeometryNode* node(int index) const = 0;
        virtual int materialMarks() const = 0;
        virtual int geometryMarks() const = 0;
        virtual QObject* object() = 0;
    };
    template<class Item>
    struct Typed : KvGraphNodeItemProbe {
        NodeProbe<Item> item;
        QSGNode* passNodes() override { return item.pass(); }
        int nodeCount() const override { return item.nodeCount(); }
        QSGGeometryNode* node(int index) const override { return item.node(index); }
        int materialMarks() const override { return item.materialMarks; }
        int geometryMarks() const override { return item.geometryMarks; }
        QObject* object() override { return &item; }
    };
    static std::unique_ptr<KvGraphNodeItemProbe> makeProbe(const QString& type)
    {
        if (type == QLatin1String("KvCompGraph"))
            return std::make_unique<Typed<KvCompGraph>>();
        if (type == QLatin1String("KvExpanderGraph"))
            return std::make_unique<Typed<KvExpanderGraph>>();
        if (type == QLatin1String("KvGateGraph"))
            return std::make_unique<Typed<KvGateGraph>>();
        return std::make_unique<Typed<KvDuckerGraph>>();
    }
};

AURIVOX_TEST_MAIN(TestDynamicsGraphs)
#include "tst_dynamicsgraphs.moc"
