#include "debuglines.h"
#include "glwindow.h"
#include "qmlwarningguard.h"

#include "graph/kvdeessergraph.h"
#include "graph/kveqcurvegraph.h"
#include "graph/kveqgraph.h"
#include "graph/kveqtables.h"
#include "graph/kvinputeqgraph.h"
#include "graph/kvlibraryeqgraph.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Runs the scene-graph update directly: no window is needed for vertices.
template <typename Item>
struct Probe : Item
{
    std::unique_ptr<QSGNode> root;
    Probe(qreal w, qreal h) { this->setSize(QSizeF(w, h)); }
    QSGNode* paint()
    {
        QSGNode* next = Item::updatePaintNode(root.get(), nullptr);
        if (next != root.get())
            root.reset(next);
        return next;
    }
    QSGGeometryNode* child(int i) { return static_cast<QSGGeometryNode*>(root->childAtIndex(i)); }
    QPointF at(int child, int vertex)
    {
        const QSGGeometry::Point2D& v = this->child(child)->geometry()->vertexDataAsPoint2D()[vertex];
        return QPointF(v.x, v.y);
    }
    int count(int child) { return this->child(child)->geometry()->vertexCount(); }
    QColor colour(int child) { return static_cast<QSGFlatColorMaterial*>(this->child(child)->material())->color(); }
    bool collapsed(int child)
    {
        for (int i = 0; i < count(child); ++i) {
            if (at(child, i) != QPointF(0, 0))
                return false;
        }
        return true;
    }
};

bool near(qreal a, qreal b, qreal tolerance = 0.01)
{
    return qAbs(a - b) <= tolerance;
}

const QColor kBlue(0x22, 0xA1, 0xFF);

// The low-mid band alone: +18 dB at 1 kHz, Q row 27.
template <typename Item>
void lowMidBoost(Item& item)
{
    item.setActivated(true);
    item.setLowMidBand(true);
    item.setLowMidGain(18);
    item.setLowMidFreq(1000);
    item.setLowMidQ(27);
}

void geqBand17(KvEqCurveGraph& item)
{
    QList<int> gains(31, 0);
    gains[17] = 60;
    item.setQGeqData(gains);
}

// One edge case: sets up and checks, returning what went wrong (empty when right).
using Case = std::function<QString()>;

QString expect(bool ok, const QString& what)
{
    return ok ? QString() : what;
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestEqGraphs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qmlRegisterType<KvEqGraph>("KvEqGraph", 1, 0, "KvEqGraph");
        qmlRegisterType<KvEqCurveGraph>("KvEqCurveGraph", 1, 0, "KvEqCurveGraph");
        qmlRegisterType<KvInputEqGraph>("KvInputEqGraph", 1, 0, "KvInputEqGraph");
        qmlRegisterType<KvLibraryEqGraph>("KvLibraryEqGraph", 1, 0, "KvLibraryEqGraph");
        qmlRegisterType<KvDeEsserGraph>("KvDeEsserGraph", 1, 0, "KvDeEsserGraph");
    }

    void writersSignalOnChange()
    {
        KvEqGraph g;
        QSignalSpy gain(&g, &KvEqBandItem::lowGainChanged);
        QSignalSpy bar(&g, &KvEqGraph::qBarColorChanged);
        g.setLowGain(3);
        g.setLowGain(3);
        g.setQBarColor(Qt::red);
        g.setQBarColor(Qt::red);
        QCOMPARE(gain.count(), 1);
        QCOMPARE(bar.count(), 1);
        QCOMPARE(g.qBarColor().alpha(), 51);
        g.setQCircleColor(Qt::red);
        QCOMPARE(g.qCircleColor().alpha(), 128);
        KvDeEsserGraph d;
        QCOMPARE(d.lowQ(), 54);
        QCOMPARE(d.lowGain(), 1.0);
        d.setQBarColor(Qt::green);
        QCOMPARE(d.qBarColor().alpha(), 51);
    }

    void tableEntries_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("table"); // 0 low, 1 mid, 2 high
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("value");
        QTest::newRow("bell Q 1.04 near centre") << false << 1 << 27 << 749 << 119.9912;
        QTest::newRow("bell Q 1.04 skirt") << false << 1 << 27 << 800 << 72.93975;
        QTest::newRow("bell Q 17.31 near centre") << false << 1 << 54 << 749 << 117.6417;
        QTest::newRow("bell Q 17.31 skirt") << false << 1 << 54 << 752 << 85.94463;
        QTest::newRow("bell Q 0.10 far") << false << 1 << 0 << 1000 << 27.43181;
        QTest::newRow("low shelf centre") << false << 0 << 0 << 750 << 76.39161;
        QTest::newRow("low shelf above") << false << 0 << 0 << 800 << 39.61599;
        QTest::newRow("HPF far below") << false << 0 << 1 << 600 << -332.2685;
        QTest::newRow("HPF at centre") << false << 0 << 1 << 750 << -28.07655;
        QTest::newRow("LPF at centre") << false << 2 << 1 << 749 << -25.74376;
        QTest::newRow("high shelf mirrors low") << false << 2 << 0 << 1499 - 800 << 39.61599;
        QTest::newRow("HPF floor held below") << false << 0 << 1 << 0 << -960.0;
        QTest::newRow("padding is zero") << false << 1 << 27 << 1507 << 0.0;
        QTest::newRow("compact narrow bell peak") << true << 1 << 54 << 201 << 120.0;
        QTest::newRow("compact peak other side") << true << 1 << 39 << 202 << 120.0;
        QTest::newRow("compact high last slot") << true << 2 << 0 << 404 << 0.0;
    }
    void tableEntries()
    {
        QFETCH(bool, compact);
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, slot);
        QFETCH(double, value);
        const KvEqTables::Set& set = compact ? KvEqTables::compact() : KvEqTables::main();
        const float* data = table == 0 ? set.low[row] : table == 1 ? set.mid[row] : set.high[row];
        QVERIFY2(near(data[slot], value, 1e-3), qPrintable(QString::number(data[slot], 'g', 9)));
    }

    void compactPeaksAreExact()
    {
        for (int q = 39; q < KvEqTables::kQRows; ++q) {
            QCOMPARE(KvEqTables::compact().mid[q][201], 120.0f);
            QCOMPARE(KvEqTables::compact().mid[q][202], 120.0f);
        }
        // Below row 39 the sampled value stays.
        QVERIFY(KvEqTables::compact().mid[38][201] < 120.0f);
    }

    void positions_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("b");
        QTest::addColumn<int>("hz");
        QTest::addColumn<int>("x");
        QTest::newRow("EQ graph 1 kHz") << 1.30103f << 500 << 3.0f << 1000 << 283;
        QTest::newRow("library 1 kHz") << 1.30103f << 350 << 3.0f << 1000 << 198;
        QTest::newRow("de-esser 1 kHz") << 1.30103f << 250 << 3.0f << 1000 << 142;
        QTest::newRow("de-esser 10 kHz") << 1.30103f << 250 << 3.0f << 10000 << 225;
        QTest::newRow("small curve 1 kHz") << 1.30103f << 135 << 3.0f << 1000 << 76;
        QTest::newRow("GEQ curve 1 kHz") << 1.24399f << 500 << 3.1106448f << 1000 << 282;
        QTest::newRow("GEQ curve 20 kHz") << 1.24399f << 500 << 3.1106448f << 20000 << 491;
        QTest::newRow("EQ graph 20 Hz") << 1.30103f << 500 << 3.0f << 20 << 0;
        QTest::newRow("EQ graph 20 kHz") << 1.30103f << 500 << 3.0f << 20000 << 500;
        QTest::newRow("HPF 100 Hz") << 1.30103f << 500 << 3.0f << 100 << 116;
        QTest::newRow("0 Hz counts as 1 Hz") << 1.30103f << 500 << 3.0f << 0 << -216;
        QTest::newRow("negative counts as 1 Hz") << 1.30103f << 500 << 3.0f << -50 << -216;
    }
    void positions()
    {
        QFETCH(float, a);
        QFETCH(int, n);
        QFETCH(float, b);
        QFETCH(int, hz);
        QFETCH(int, x);
        QCOMPARE(KvEqTables::position(hz, a, n, b), x);
    }

    void geqBandPositions()
    {
        const KvEqGraph::GeqPositions& eq = KvEqGraph::geqPositions();
        QCOMPARE((QList<int>{eq[0], eq[1], eq[2], eq[3], eq[4], eq[5], eq[29], eq[30]}),
                 (QList<int>{0, 16, 32, 48, 66, 83, 484, 500}));
        const KvEqCurveGraph::GeqPositions& curve = KvEqCurveGraph::geqPositions();
        const QList<int> expected{9,   25,  42,  56,  73,  89,  105, 121, 138, 153, 169, 186, 202, 218, 234, 250,
                                  266, 282, 299, 315, 331, 347, 363, 379, 395, 411, 427, 444, 460, 476, 492};
        QCOMPARE(QList<int>(curve.begin(), curve.end()), expected);
    }

    void eqGraphBoostedBand()
    {
        Probe<KvEqGraph> g(500, 265);
        lowMidBoost(g);
        QCOMPARE(g.lowMidXPosition(), 0); // published by the frame that uses it
        g.paint();
        const QList<QPair<int, qreal>> expected{{233, 60.75}, {283, 16.24}, {333, 61.83}, {0, 132.36}};
        for (const auto& [x, y] : expected) {
            const QPointF v = g.at(KvEqGraph::CombinedCurve, x);
            QVERIFY2(v.x() == x && near(v.y(), y), qPrintable(QStringLiteral("%1: %2").arg(x).arg(v.y())));
        }
        // Ring: outer point at angle 0 lies 8 px right of the centre (283, 15).
        QCOMPARE(g.at(KvEqGraph::LowMidRing, 0), QPointF(291, 15));
        QCOMPARE(g.at(KvEqGraph::LowMidRing, 1), QPointF(289, 15));
        QCOMPARE(g.lowMidXPosition(), 283);

        g.setLowMidGain(0);
        g.paint();
        for (int x = 0; x < KvEqGraph::kPoints; ++x)
            QCOMPARE(g.at(KvEqGraph::CombinedCurve, x).y(), 132.5);
    }

    void eqGraphHighPass()
    {
        Probe<KvEqGraph> g(500, 265);
        g.setLowCutFilter(true);
        g.setHpfFreq(100);
        g.paint();
        QCOMPARE(g.hpfXPosition(), 116);
        QVERIFY(near(g.at(KvEqGraph::HpfCurve, 116).y(), 151.59));
        QCOMPARE(g.colour(KvEqGraph::HpfCurve), kBlue);
        QCOMPARE(g.colour(KvEqGraph::CombinedCurve), QColor(0x65, 0x65, 0x65));
        QCOMPARE(g.at(KvEqGraph::CombinedCurve, 116).y(), 132.5);

        g.setActivated(true);
        g.paint();
        QCOMPARE(g.colour(KvEqGraph::HpfCurve).alpha(), 0);
        QCOMPARE(g.colour(KvEqGraph::CombinedCurve), kBlue);
        QVERIFY(near(g.at(KvEqGraph::CombinedCurve, 116).y(), 150.64));
    }

    void inputGraphKeepsPeaks_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("column");
        QTest::addColumn<qreal>("units");
        QTest::newRow("Q row 27, column 41") << 18.0 << 27 << 41 << 35.06;
        QTest::newRow("Q row 27, column 42") << 18.0 << 27 << 42 << 35.06;
        QTest::newRow("Q row 54 reaches full height") << 18.0 << 54 << 41 << 35.10;
        QTest::newRow("a cut keeps the minimum") << -18.0 << 54 << 41 << -35.10;
    }
    void inputGraphKeepsPeaks()
    {
        QFETCH(double, gain);
        QFETCH(int, q);
        QFETCH(int, column);
        QFETCH(qreal, units);
        Probe<KvInputEqGraph> g(75, 42);
        lowMidBoost(g);
        g.setLowMidGain(gain);
        g.setLowMidQ(q);
        g.paint();
        QCOMPARE(g.count(KvInputEqGraph::CurveFill), 152);
        QCOMPARE(g.count(KvInputEqGraph::CurveRibbon), 150);
        const QPointF v = g.at(KvInputEqGraph::CurveFill, 2 * column);
        QCOMPARE(v.x(), qreal(column));
        QVERIFY2(near(v.y(), 42 * (38 - units) / 76), qPrintable(QString::number(v.y())));
        QCOMPARE(g.at(KvInputEqGraph::CurveRibbon, 2 * column + 1).y(), v.y() - 1);
    }

    void inputGraphStaysInside()
    {
        Probe<KvInputEqGraph> g(75, 42);
        g.setActivated(true);
        g.setLowBand(true);
        g.setLowType(1);
        g.setLowGain(40); // far above the top
        g.setHighBand(true);
        g.setHighType(1);
        g.setHighGain(-40); // far below the bottom
        g.setLowFreq(1000);
        g.setHighFreq(1000);
        g.paint();
        QCOMPARE(g.at(KvInputEqGraph::CurveFill, 0).y(), 0.0);
        QCOMPARE(g.at(KvInputEqGraph::CurveFill, 2 * 74).y(), 41.0);
    }

    void curveGraphGeqOnly()
    {
        Probe<KvEqCurveGraph> g(593, 59);
        g.setStrokeEnable(true);
        g.setGeqEnable(true);
        g.setCurrentCh(768);
        geqBand17(g);
        g.paint();
        const QPointF v = g.at(KvEqCurveGraph::Curve, 282);
        QVERIFY2(near(v.x(), 334.45) && near(v.y(), 20.46), qPrintable(QStringLiteral("%1,%2").arg(v.x()).arg(v.y())));
        QCOMPARE(g.at(KvEqCurveGraph::Curve, 500), QPointF(592, v.y() + (g.at(KvEqCurveGraph::Curve, 499).y() - v.y())));
        QVERIFY(g.collapsed(KvEqCurveGraph::Fill));
    }

    void deEsserBand()
    {
        Probe<KvDeEsserGraph> g(250, 133);
        g.setLowGain(-20);
        g.setLowFreq(1000);
        g.setLowQ(27);
        g.setCenterVisible(true);
        g.paint();
        const QPointF bottom = g.at(KvDeEsserGraph::Fill, 2 * 142);
        QCOMPARE(bottom.x(), 142.0);
        QVERIFY2(near(bottom.y(), 134.74), qPrintable(QString::number(bottom.y())));
        QCOMPARE(g.at(KvDeEsserGraph::CentreRing, 0), QPointF(149, 132));
        QCOMPARE(g.lowXPosition(), 142);
        // Narrow: 42 columns, the one holding point 142 keeps its lowest point.
        g.setWidth(42);
        g.paint();
        QCOMPARE(g.count(KvDeEsserGraph::Fill), 86);
        QCOMPARE(g.count(KvDeEsserGraph::Ribbon), 84);
        qreal lowest = 0;
        for (int e = 0; e < 42; ++e) {
            const QPointF v = g.at(KvDeEsserGraph::Fill, 2 * e);
            QCOMPARE(v.x(), qreal(e));
            lowest = qMax(lowest, v.y());
        }
        QVERIFY(near(g.at(KvDeEsserGraph::Fill, 48).y(), bottom.y()));
        QVERIFY(near(lowest, bottom.y()));
    }

    // The Parts' edge cases, one row each.
    void edgeCases_data()
    {
        QTest::addColumn<Case>("check");
        QTest::newRow("band off drawn alone in grey") << Case([] {
            Probe<KvEqGraph> g(500, 265);
            lowMidBoost(g);
            g.setLowMidBand(false);
            g.paint();
            QString e = expect(g.colour(KvEqGraph::LowMidCurve) == QColor(0x9F, 0x9F, 0x9F), "off colour");
            e += expect(near(g.at(KvEqGraph::LowMidCurve, 283).y(), 16.24), "own curve");
            e += expect(g.at(KvEqGraph::CombinedCurve, 283).y() == 132.5, "left out of the sum");
            g.setLowMidBand(true);
            g.paint();
            return e + expect(g.colour(KvEqGraph::LowMidCurve).alpha() == 0, "on is transparent");
        });
        QTest::newRow("graphic EQ alone, in the sum, never on an input") << Case([] {
            Probe<KvEqGraph> g(500, 265);
            g.setGeqEnable(true);
            g.setCurrentCh(789);
            QList<int> gains(31, 0);
            gains[17] = 60;
            g.setQGeqData(gains);
            g.paint();
            const qreal alone = g.at(KvEqGraph::GeqCurve, 283).y();
            QString e = expect(alone < 132.5 - 10, "drawn alone while the EQ is off");
            e += expect(g.at(KvEqGraph::CombinedCurve, 283).y() == 132.5, "not in the grey sum");
            e += expect(g.at(KvEqGraph::GeqFill, 250) == QPointF(499, g.at(KvEqGraph::GeqCurve, 499).y()), "fill closed");
            g.setActivated(true);
            g.paint();
            e += expect(g.collapsed(KvEqGraph::GeqCurve) && g.collapsed(KvEqGraph::GeqFill), "hidden when on");
            e += expect(g.at(KvEqGraph::CombinedCurve, 283).y() == alone, "in the combined curve");
            g.setCurrentCh(10);
            g.paint();
            return e + expect(g.at(KvEqGraph::CombinedCurve, 283).y() == 132.5, "input channel has none");
        });
        QTest::newRow("LPF handle on the centre line") << Case([] {
            Probe<KvEqGraph> g(500, 265);
            g.setHighFreq(1000);
            g.setHighType(2);
            g.setHighGain(12);
            g.setEnableQBar(true);
            g.setSelectedIcon(4);
            g.paint();
            QString e = expect(g.at(KvEqGraph::LpfHandle, 0) == QPointF(283 - 9, 132 - 8), "LPF handle");
            e += expect(g.collapsed(KvEqGraph::HighRing), "no high ring");
            return e + expect(g.collapsed(KvEqGraph::QBar) && g.collapsed(KvEqGraph::QDot), "no Q bar");
        });
        QTest::newRow("selected HPF handle is thicker; none on a mix") << Case([] {
            Probe<KvEqGraph> g(500, 265);
            g.setHpfFreq(100);
            g.paint();
            QString e = expect(g.at(KvEqGraph::HpfHandle, 1) == QPointF(116 - 8, 132 - 7), "thin outline");
            g.setSelectedIcon(0);
            g.paint();
            e += expect(g.at(KvEqGraph::HpfHandle, 1) == QPointF(116 - 7, 132 - 6), "thick outline");
            e += expect(g.collapsed(KvEqGraph::QBar), "no Q bar for the HPF");
            for (int ch : {256, 257, 512, 515, 768, 789, 1024}) {
                g.setCurrentCh(ch);
                g.paint();
                e += expect(g.collapsed(KvEqGraph::HpfHandle), QStringLiteral("handle on %1 ").arg(ch));
            }
            g.setCurrentCh(790);
            g.paint();
            return e + expect(!g.collapsed(KvEqGraph::HpfHandle), "handle on 790");
        });
        QTest::newRow("Q dot distance by row") << Case([] {
            Probe<KvEqGraph> g(500, 265);
            g.setLowMidFreq(100); // left half: the bar points right
            g.setHighMidFreq(10000); // right half: the bar points left
            g.setEnableQBar(true);
            QString e;
            for (const auto& [icon, q, distance] : {std::tuple{2, 0, 209}, {2, 54, 47}, {3, 54, -47}}) {
                g.setSelectedIcon(icon);
                g.setLowMidQ(q);
                g.setHighMidQ(q);
                g.paint();
                const int x = icon == 2 ? 116 : 450;
                // Handle at y 132, bar one above it, dot centre one below the bar's top.
                e += expect(g.at(KvEqGraph::QDot, 0) == QPointF(x + distance, 132), QStringLiteral("row %1 ").arg(q));
            }
            return e;
        });
        QTest::newRow("any non-zero low type is a shelf, high type 3 the LPF") << Case([] {
            Probe<KvEqGraph> a(500, 265);
            Probe<KvEqGraph> b(500, 265);
            for (auto* g : {&a, &b}) {
                g->setLowFreq(200);
                g->setLowGain(10);
                g->setHighFreq(5000);
                g->setHighGain(10);
            }
            a.setLowType(1);
            b.setLowType(5);
            a.setHighType(2);
            b.setHighType(3);
            a.paint();
            b.paint();
            QString e;
            for (int x : {0, 100, 400, 499}) {
                e += expect(a.at(KvEqGraph::LowCurve, x) == b.at(KvEqGraph::LowCurve, x), "low shelf ");
                e += expect(a.at(KvEqGraph::HighCurve, x) == b.at(KvEqGraph::HighCurve, x), "LPF ");
            }
            return e + expect(b.at(KvEqGraph::HighCurve, 499).y() > 200, "LPF cuts the top end");
        });
        QTest::newRow("curve item: switches off, input channel flat") << Case([] {
            Probe<KvEqCurveGraph> g(593, 59);
            g.setStrokeEnable(true);
            g.setFillEnable(true);
            geqBand17(g);
            g.paint();
            QString e = expect(g.collapsed(KvEqCurveGraph::Curve) && g.collapsed(KvEqCurveGraph::Fill), "collapsed");
            g.setGeqEnable(true);
            g.setCurrentCh(3);
            g.paint();
            for (int i = 0; i <= 500; ++i)
                e += expect(g.at(KvEqCurveGraph::Curve, i).y() == 29.5, i == 0 ? "flat " : "");
            return e + expect(g.at(KvEqCurveGraph::Fill, 1001) == QPointF(592, 29.5), "fill closed at the right");
        });
        QTest::newRow("curve item multiplier flattens") << Case([] {
            Probe<KvEqCurveGraph> g(3064, 236);
            g.setFillEnable(true);
            lowMidBoost(g);
            g.paint();
            const qreal full = 118 - g.at(KvEqCurveGraph::Fill, 2 * 282).y();
            g.setGraphMultiplier(0.83f);
            g.paint();
            return expect(near(118 - g.at(KvEqCurveGraph::Fill, 2 * 282).y(), 0.83 * full, 0.02), "83 %");
        });
        QTest::newRow("library preview idle while hidden") << Case([] {
            Probe<KvLibraryEqGraph> g(350, 200);
            lowMidBoost(g);
            g.paint();
            const QPointF peak = g.at(KvEqPositionItem::CombinedCurve, 198);
            g.setVisible(false);
            g.setLowMidGain(-18);
            g.paint();
            QString e = expect(g.at(KvEqPositionItem::CombinedCurve, 198) == peak, "untouched while hidden");
            g.setVisible(true);
            g.paint();
            e += expect(g.at(KvEqPositionItem::CombinedCurve, 198).y() > 100, "redrawn when shown");
            return e + expect(g.count(KvEqPositionItem::CombinedFill) == 177, "177 fill vertices");
        });
        QTest::newRow("library preview is the EQ graph at full height") << Case([] {
            Probe<KvLibraryEqGraph> lib(350, 265);
            Probe<KvEqGraph> eq(500, 265);
            lowMidBoost(lib);
            lowMidBoost(eq);
            lib.paint();
            eq.paint();
            const qreal a = 132.5 - lib.at(KvEqPositionItem::CombinedCurve, 198).y();
            const qreal b = 132.5 - eq.at(KvEqPositionItem::CombinedCurve, 283).y();
            return expect(near(b, 0.95 * a, 0.01), QStringLiteral("%1 vs %2").arg(a).arg(b));
        });
        QTest::newRow("tree built once, materials follow colours") << Case([] {
            Probe<KvEqGraph> g(500, 265);
            QSGNode* root = g.paint();
            QSGGeometryNode* curve = g.child(KvEqGraph::CombinedCurve);
            QSGMaterial* material = curve->material();
            g.setActivated(true);
            QSGNode* again = g.paint();
            QString e = expect(again == root && g.child(KvEqGraph::CombinedCurve) == curve, "same tree");
            e += expect(curve->material() == material && g.colour(KvEqGraph::CombinedCurve) == kBlue, "colour");
            return e + expect(root->childCount() == KvEqGraph::ChildCount, "18 children");
        });
        QTest::newRow("de-esser strip view hides its markers") << Case([] {
            Probe<KvDeEsserGraph> g(42, 38);
            g.setLowFreq(5000);
            g.paint();
            return expect(g.collapsed(KvDeEsserGraph::CentreRing) && g.collapsed(KvDeEsserGraph::QBar)
                              && g.collapsed(KvDeEsserGraph::QDot),
                          "markers hidden");
        });
        QTest::newRow("de-esser Q bar points to the middle") << Case([] {
            Probe<KvDeEsserGraph> g(250, 133);
            g.setLowFreq(10000); // x 225
            g.setLowGain(0);
            g.setQBarVisible(true);
            g.paint();
            // Row 54: (410 − 324) / 2 + 3 = 46 left of the marker, one pixel below the bar's top.
            return expect(g.at(KvDeEsserGraph::QDot, 0) == QPointF(225 - 46, 66), "dot centre")
                + expect(g.at(KvDeEsserGraph::QBar, 0) == QPointF(225 - 7, 65), "bar start");
        });
    }
    void edgeCases()
    {
        QFETCH(Case, check);
        const QString problems = check();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void badInput_data()
    {
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("hz");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("lines");
        QTest::newRow("Q row 55") << 55 << 1000 << QStringLiteral("sEqTableMid Index invalid 0 55") << 500;
        QTest::newRow("Q row -1") << -1 << 1000 << QStringLiteral("sEqTableMid Index invalid 0 -1") << 500;
        QTest::newRow("1 MHz") << 27 << 1000000 << QStringLiteral("sEqTableMid Index invalid 1 -") << 33;
    }
    void badInput()
    {
        QFETCH(int, q);
        QFETCH(int, hz);
        QFETCH(QString, line);
        QFETCH(int, lines);
        Probe<KvEqGraph> g(500, 265);
        lowMidBoost(g);
        g.setLowMidQ(q);
        g.setLowMidFreq(hz);
        DebugLines debug;
        g.paint();
        int matching = 0;
        for (const QString& l : debug.lines) {
            QString plain = l;
            plain.remove(QRegularExpression(QStringLiteral("\x1b\\[[0-9;]*m")));
            plain.remove(QLatin1Char('"'));
            plain = plain.simplified();
            if (plain.contains(line) && plain.startsWith(QLatin1String("float KvEqGraph::calcLowMidBandGraph(int)")))
                ++matching;
        }
        QCOMPARE(matching, lines);
        QCOMPARE(debug.lines.size(), lines);
        if (q < 0 || q > 54)
            QCOMPARE(g.at(KvEqGraph::CombinedCurve, 283).y(), 132.5); // that band draws nothing
    }

    // The start state, odd sizes and short lists: every item draws without a
    // debug line and keeps its vertices inside its geometry.
    void oddStates()
    {
        DebugLines debug;
        Probe<KvEqGraph> eq(500, 265);
        eq.setGeqEnable(true);
        eq.setCurrentCh(1024);
        eq.setQGeqData({10, 20, 30, 40, 50});
        eq.paint();
        Probe<KvEqGraph> padded(500, 265);
        padded.setGeqEnable(true);
        padded.setCurrentCh(1024);
        QList<int> zeros(40, 0);
        zeros[0] = 10;
        zeros[1] = 20;
        zeros[2] = 30;
        zeros[3] = 40;
        zeros[4] = 50;
        zeros[35] = 180; // past the 31st: ignored
        padded.setQGeqData(zeros);
        padded.paint();
        for (int x = 0; x < 500; ++x)
            QCOMPARE(eq.at(KvEqGraph::GeqCurve, x), padded.at(KvEqGraph::GeqCurve, x));

        for (qreal w : {0.0, 0.5, 75.5, 42.5, 135.0}) {
            Probe<KvInputEqGraph> small(w, 42);
            lowMidBoost(small);
            small.paint();
            const int columns = int(std::ceil(w));
            QCOMPARE(small.count(KvInputEqGraph::CurveFill), 2 * columns + 2);
            if (w < 1)
                QVERIFY(small.collapsed(KvInputEqGraph::CurveFill));
            for (int i = 0; i < small.count(KvInputEqGraph::CurveFill); ++i)
                QVERIFY(small.at(KvInputEqGraph::CurveFill, i).x() <= columns - 1 + 1e-6 || w < 1);
            small.setWidth(w + 20);
            small.paint();
            QCOMPARE(small.count(KvInputEqGraph::CurveRibbon), 2 * int(std::ceil(w + 20)));

            Probe<KvDeEsserGraph> de(w, 38);
            de.paint();
            QCOMPARE(de.count(KvDeEsserGraph::Ribbon), 2 * columns);
            for (int i = 0; i < de.count(KvDeEsserGraph::Fill); ++i)
                QVERIFY(de.at(KvDeEsserGraph::Fill, i).x() <= qMax(0, columns - 1));
            de.setWidth(w + 20);
            de.paint();
            QCOMPARE(de.count(KvDeEsserGraph::Fill), 2 * int(std::ceil(w + 20)) + 2);
        }
        Probe<KvEqCurveGraph> curve(10, 10);
        curve.paint();
        Probe<KvLibraryEqGraph> lib(0, 0);
        lib.paint();
        QVERIFY2(debug.lines.isEmpty(), qPrintable(debug.lines.join(QLatin1Char('\n'))));
    }

    void createdFromQml()
    {
        QQmlEngine engine;
        for (const char* type : {"KvEqGraph", "KvEqCurveGraph", "KvInputEqGraph", "KvLibraryEqGraph", "KvDeEsserGraph"}) {
            QQmlComponent component(&engine);
            component.setData(QStringLiteral("import QtQuick\nimport %1 1.0\n%1 { width: 100; height: 50; lowFreq: 1000; lowGain: -3 }")
                                  .arg(QLatin1String(type))
                                  .toUtf8(),
                              QUrl());
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("lowFreq").toInt(), 1000);
        }
    }

    // Pixels need the OpenGL scene graph: skipped headless, required under the GL entry.
    void drawsOnScreen()
    {
        QQmlApplicationEngine engine;
        QQuickWindow* window = exposedWindow(engine, R"(
            import QtQuick
            import KvEqGraph 1.0
            Window {
                width: 500; height: 265; visible: true; color: "black"
                KvEqGraph { objectName: "eq"; width: 500; height: 265; activated: true
                            lowBand: true; lowMidBand: true; highMidBand: true; highBand: true
                            lowFreq: 100; lowMidFreq: 1000; lowMidQ: 27; highMidFreq: 5000; highFreq: 10000 }
            })");
        QVERIFY(window);
        AURIVOX_SKIP_UNLESS_GL(window);
        QCOMPARE(grabbedPixel(window, 250, 132), kBlue);
        auto* eq = window->findChild<KvEqGraph*>(QStringLiteral("eq"));
        QVERIFY(eq);
        eq->setLowMidGain(18);
        QTRY_COMPARE(grabbedPixel(window, 283, 16), kBlue);
        QTRY_COMPARE(eq->lowMidXPosition(), 283);
        // The 0.4-alpha fill over black.
        const QColor fill = grabbedPixel(window, 283, 100);
        QVERIFY2(qAbs(fill.red() - 0x22 * 0.4) <= 2 && qAbs(fill.green() - 0xA1 * 0.4) <= 2
                     && qAbs(fill.blue() - 0xFF * 0.4) <= 2,
                 qPrintable(fill.name()));
    }
};

AURIVOX_TEST_MAIN(TestEqGraphs)
#include "tst_eqgraphs.moc"
