// The transfer layer: CRC-16 throughput, finding the last item of a chunk
// image, and a library recall cutting 64 KB into 1,024-byte blocks against
// scripted console answers.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/wveqlibraryrecallproc.h"
#include "link/wvlibrarychunkdata2.h"
#include "link/wvnetframe.h"
#include "link/znetdatalink.h"
#include "sim/zhardsim.h"

namespace {

void BM_Crc16(benchmark::State& state)
{
    QByteArray data(int(state.range(0)), '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 31 + 7);
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    for (auto _ : state)
        benchmark::DoNotOptimize(crc16(p, int(data.size()), 0xFFFF));
    state.SetBytesProcessed(state.iterations() * qint64(data.size()));
}
BENCHMARK(BM_Crc16)->Arg(254)->Arg(64 * 1024);

// An image of items of 6 + 94 bytes up to about `bytes`; the last item is searched.
void BM_FindLastItem(benchmark::State& state)
{
    WvLibraryChunkData2 codec(nullptr);
    QByteArray chunk;
    codec.initChunk(6, chunk);
    int n = 0;
    while (chunk.size() + 100 <= state.range(0))
        codec.appendItem(chunk, QString::number(0xE000 + n++, 16).toUpper(), QByteArray(94, 'v'));
    const QString last = QString::number(0xE000 + n - 1, 16).toUpper();
    for (auto _ : state) {
        int offset = 0;
        QByteArray data;
        benchmark::DoNotOptimize(codec.findItem(last, chunk, offset, data));
    }
    state.counters["items"] = n;
    state.counters["bytes"] = double(chunk.size());
}
BENCHMARK(BM_FindLastItem)->Arg(5 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMicrosecond);

WvDataManager* g_manager = nullptr;

QByteArray takeMessage(QByteArray* m)
{
    QByteArray copy = *m;
    delete m;
    return copy;
}
QByteArray takeMessage(const QByteArray& m)
{
    return m;
}

void BM_LibraryRecall64K(benchmark::State& state)
{
    WvNetApplication* app = &g_manager->application();
    QObject::disconnect(app, &WvNetApplication::sendToMB0, g_manager->link(), &ZNetDataLink::postMB0);
    int blocks = 0;
    bool exitSent = false;
    QObject context;
    QObject::connect(app, &WvNetApplication::sendToMB0, &context, [&](auto m) {
        const QByteArray message = takeMessage(m);
        if (!message.isEmpty() && quint8(message[0]) == 0x36)
            ++blocks;
        if (!message.isEmpty() && quint8(message[0]) == 0x37)
            exitSent = true;
    });
    const QByteArray payload(64 * 1024, 'p');
    for (auto _ : state) {
        WvEQLibraryRecallProc proc(0x12, 0, g_manager);
        proc.appendChunk(QByteArray(), QByteArray(), payload);
        blocks = 0;
        exitSent = false;
        proc.start();
        Q_EMIT g_manager->downloadResponseReceived(1024);
        QByteArray none;
        uchar counter = 1;
        while (!exitSent)
            Q_EMIT g_manager->transferDataResponseReceived(counter++, none);
        Q_EMIT g_manager->transferExitResponseReceived(none);
    }
    state.counters["blocks"] = blocks;
    QObject::connect(app, &WvNetApplication::sendToMB0, g_manager->link(), &ZNetDataLink::postMB0,
                     Qt::DirectConnection);
}
BENCHMARK(BM_LibraryRecall64K)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    setGlobalLoadSetting(new WvLoadSetting(&app));
    g_hardsim = new ZHardSim(&app);
    g_manager = new WvDataManager(2, nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_manager;
    return 0;
}
