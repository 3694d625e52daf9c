// The offline simulator answering a full read: every DID the bank holds (and
// every bulk DID of the dictionary) read in messages of 16 DIDs, as the start
// bursts send them. Shows messages, DIDs, reply bytes and the time to answer.
#include "benchquiet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "app/processobjects.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "sim/zhardsim.h"

namespace {

QList<quint32> readableDids(const WvLoadSetting& dictionary, const KvDidBank& bank)
{
    QList<quint32> out;
    QSet<quint32> seen;
    auto take = [&](quint32 did) {
        const quint16 group = quint16(did >> 16);
        const bool bulk = group >= 0xB000 && group <= 0xBFFF;
        bool valid = false;
        dictionary.findDid(did, &valid);
        if (!valid || seen.contains(did))
            return;
        if (bulk || bank.widthClass(did) != 0) {
            seen.insert(did);
            out.append(did);
        }
    };
    for (const DidDictionaryRow& row : dictionary.rows()) {
        if (row.counts > 0) {
            for (int i = 0; i < row.counts && i <= 0xFFFF; ++i)
                take(quint32(row.did) << 16 | quint32(i));
        } else {
            for (quint16 chid : KvDidBank::chAllModules)
                take(quint32(row.did) << 16 | chid);
        }
    }
    return out;
}

QList<QByteArray> readMessages(const QList<quint32>& dids)
{
    QList<QByteArray> messages;
    for (int i = 0; i < dids.size(); i += 16) {
        QByteArray m;
        const int k = int(std::min<qsizetype>(16, dids.size() - i));
        const int n = 4 * k + 1;
        m.append(char(0x70)).append(char(n >> 8)).append(char(n)).append(char(0x25));
        for (int j = 0; j < k; ++j) {
            const quint32 d = dids.at(i + j);
            m.append(char(d >> 24)).append(char(d >> 16)).append(char(d >> 8)).append(char(d));
        }
        messages.append(m);
    }
    return messages;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    silenceLog();
    QTextStream out(stdout);

    WvLoadSetting dictionary;
    setGlobalLoadSetting(&dictionary);
    g_didbank = new KvDidBank;
    ZHardSim sim;
    g_hardsim = &sim;

    for (int screens : {2, 3}) {
        sim.resetForModel(screens);
        const QList<quint32> dids = readableDids(dictionary, *g_didbank);
        const QList<QByteArray> messages = readMessages(dids);
        std::vector<double> runs;
        qint64 replyBytes = 0;
        int replies = 0;
        for (int run = 0; run < 5; ++run) {
            replyBytes = 0;
            replies = 0;
            QElapsedTimer t;
            t.start();
            for (const QByteArray& m : messages) {
                sim.dispatcher(reinterpret_cast<const uchar*>(m.constData()), int(m.size()));
                while (sim.takeNextReply() > 0) {
                    replyBytes += sim.currentReply().size();
                    ++replies;
                }
            }
            runs.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::sort(runs.begin(), runs.end());
        out << (screens == 2 ? "16-fader" : "24-fader") << " model: " << messages.size()
            << " read messages, " << dids.size() << " DIDs, " << replies << " replies, "
            << replyBytes << " reply bytes; answered in " << QString::number(runs[runs.size() / 2], 'f', 2)
            << " ms (median of " << runs.size() << ", best " << QString::number(runs.front(), 'f', 2)
            << " ms)\n";
        out.flush();
    }
    return 0;
}
