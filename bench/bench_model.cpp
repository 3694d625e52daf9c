// Module lookup and DID writes as the inbound path does them: one million mixed
// moduleByChid + setParam calls over member and data-set DIDs. The numbers are shown,
// never asserted; the allocation counts show that a lookup and a member write
// allocate nothing.
#include "did/wvdid.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

constexpr int kCalls = 1000000;

struct Step {
    int chid;
    int did;
    int value;
};

QList<Step> makeSteps(bool memberOnly)
{
    // Every id with a module, plus ids that fall back to the no-assign module.
    QList<int> ids = WvResourcePool::creationList();
    ids << 1025 << 3840 << 3843 << -1 << 2048;
    const int memberDids[] = {WvDid::KDID_FaderLvl, WvDid::KDID_EqGainLO, WvDid::KDID_Dyn1Sw,
                              WvDid::KDID_SendLvl05, WvDid::KDID_SendLvlFXtoFX2, WvDid::KDID_CompRatio};
    const int setDids[] = {WvDid::KDID_MuteSw, WvDid::KDID_ChColor, WvDid::KDID_DelaySw, WvDid::KDID_StAsgn};
    QList<Step> steps;
    steps.reserve(kCalls);
    std::srand(1);
    for (int i = 0; i < kCalls; ++i) {
        const bool member = memberOnly || (i & 1);
        const int did = member ? memberDids[i % 6] : setDids[(i / 2) % 4];
        steps.append({ids.at(i % ids.size()), did, std::rand() % 4});
    }
    return steps;
}

void run(QTextStream& out, WvResourcePool& pool, const char* name, const QList<Step>& steps)
{
    // Warm-up: every data-set DID of the mix exists afterwards, as after a full sync.
    for (const Step& s : steps)
        pool.moduleByChid(s.chid)->setParam(s.did, s.value);
    const long long allocBefore = g_allocations.load();
    QElapsedTimer timer;
    timer.start();
    long long changed = 0;
    for (const Step& s : steps)
        changed += pool.moduleByChid(s.chid)->setParam(s.did, s.value + 1);
    const qint64 ns = timer.nsecsElapsed();
    const long long allocs = g_allocations.load() - allocBefore;
    out << name << ": " << steps.size() << " calls in " << ns / 1000000.0 << " ms, "
        << double(ns) / steps.size() << " ns/call, " << allocs << " allocations, result sum " << changed
        << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    WvResourcePool pool;

    run(out, pool, "member DIDs only", makeSteps(true));
    run(out, pool, "mixed member and data-set DIDs", makeSteps(false));

    const long long allocBefore = g_allocations.load();
    QElapsedTimer timer;
    timer.start();
    quintptr sink = 0;
    for (int i = 0; i < kCalls; ++i)
        sink += quintptr(pool.moduleByChid((i * 7) % 2100));
    const qint64 ns = timer.nsecsElapsed();
    out << "moduleByChid only: " << kCalls << " lookups in " << ns / 1000000.0 << " ms, "
        << double(ns) / kCalls << " ns/lookup, " << g_allocations.load() - allocBefore << " allocations"
        << (sink ? "" : " ") << Qt::endl;
    return 0;
}
