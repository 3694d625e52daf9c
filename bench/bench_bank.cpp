// Parameter bank speed: one registration rebuild (run at every connection), value lookups,
// and building the replies of every bulk packet of the 24-fader model.
#include "did/kvdidbank.h"

#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

KvDidBank& bank()
{
    static KvDidBank* b = [] {
        qInstallMessageHandler(dropMessages);
        auto* created = new KvDidBank;
        created->setNScreens(3);
        return created;
    }();
    return *b;
}

void BM_Rebuild(benchmark::State& state)
{
    KvDidBank& b = bank();
    for (auto _ : state)
        b.setNScreens(3);
    state.counters["addresses"] = b.count1() + b.count2() + b.count4() + b.countBytes();
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond);

void BM_ValueLookups(benchmark::State& state)
{
    KvDidBank& b = bank();
    std::vector<quint32> addresses;
    for (quint16 id : KvDidBank::chModules)
        for (quint16 did : {0xE1D1, 0xE1E0, 0xE150, 0xE1F0, 0xE192, 0xE2D0, 0xE206, 0x1234})
            addresses.push_back(quint32(did) << 16 | id);
    for (auto _ : state) {
        qint64 sum = 0;
        for (quint32 a : addresses) {
            qint32 v = 0;
            b.value(a, v);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * qint64(addresses.size()));
}
BENCHMARK(BM_ValueLookups);

void BM_AllBulkReplies(benchmark::State& state)
{
    KvDidBank& b = bank();
    struct Req
    {
        quint16 did;
        int index;
    };
    std::vector<Req> reqs;
    for (int i = 0; i <= 39; ++i)
        reqs.push_back({0xB110, i});
    for (quint16 id : KvDidBank::chModules) {
        reqs.push_back({0xB150, id});
        reqs.push_back({0xB1F0, id});
        if (id != 1025)
            reqs.push_back({0xB290, id});
    }
    for (quint16 id : KvDidBank::chChannelsMixesMain)
        for (quint16 d : {0xB170, 0xB190, 0xB700})
            reqs.push_back({d, id});
    for (quint16 id : KvDidBank::chSendSources)
        reqs.push_back({0xB1F1, id});
    for (quint16 id : KvDidBank::chModulesDca)
        if (id != 1025)
            reqs.push_back({0xB2A0, id});
    for (int i : {0, 256, 512, 768}) {
        reqs.push_back({0xB1D1, i});
        reqs.push_back({0xB1E0, i});
    }
    for (int i = 1024; i <= 1027; ++i)
        reqs.push_back({0xB2B0, i});
    reqs.push_back({0xB270, 0});
    reqs.push_back({0xB271, 768});
    reqs.push_back({0xB2D0, 0});
    reqs.push_back({0xB42B, 1});
    for (auto _ : state) {
        QByteArray buffer(1024, '\0');
        int pos = 0;
        for (const Req& r : reqs)
            b.makedata_bulk(r.did, r.index, buffer, pos);
        benchmark::DoNotOptimize(pos);
    }
    state.SetItemsProcessed(state.iterations() * qint64(reqs.size()));
}
BENCHMARK(BM_AllBulkReplies)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
