// One DCA fader utility swept over all 1,024 source positions with all eight DCAs
// governing the channel (two of them through nesting). The numbers are shown, never
// asserted.
#include "model/wvdca.h"
#include "model/wvdcafaderutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVariant>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QObject owner;
    QList<QObject*> dcas;
    QList<QObject*> hierarchy;
    const int chid = 7;
    for (int i = 0; i < 8; ++i) {
        auto* dca = new WvDca(i, &owner);
        // DCA 7 and 8 govern the channel only as parents of DCA 1.
        if (i < 6)
            dca->insert(chid, true);
        dcas.append(dca);
        auto* node = new QObject(&owner);
        node->setProperty("dcaParent", QVariant::fromValue(QList<bool>(8, false)));
        hierarchy.append(node);
    }
    QList<bool> parents(8, false);
    parents[6] = parents[7] = true;
    hierarchy[0]->setProperty("dcaParent", QVariant::fromValue(parents));

    WvDcaFaderUtil util;
    util.setDca(dcas);
    util.setDcaHierarchy(hierarchy);
    util.setCh(WvChannels::Channel(chid));
    util.setDca1Level(700);
    util.setDca2Level(800);
    util.setDca3Level(816);
    util.setDca4Level(820);
    util.setDca5Level(830);
    util.setDca6Level(600);
    util.setDca7Level(900);
    util.setDca8Level(816);

    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    long long checksum = 0;
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        for (int p = 0; p < WvDcaFaderUtil::kPositionCount; ++p) {
            // Alternate the direction so every write is a change.
            util.setSrcLevel(r & 1 ? WvDcaFaderUtil::kPositionCount - 1 - p : p);
            checksum += util.level();
        }
    }
    const qint64 ns = timer.nsecsElapsed();
    const double perSweep = double(ns) / rounds / 1000.0;
    const double perUpdate = double(ns) / (double(rounds) * WvDcaFaderUtil::kPositionCount);
    QTextStream(stdout) << "dca fader util, 8 DCAs governing: " << rounds << " sweeps of 1024 positions, "
                        << perSweep << " us per sweep, " << perUpdate << " ns per update"
                        << " (checksum " << checksum << ")\n";
    return 0;
}
