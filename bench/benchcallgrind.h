#pragma once

// Instruction counts of a benchmark's measured spans under callgrind. Outside
// valgrind every call and mark does nothing. Run a benchmark child as
//   valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no <bench> --child
// and each group ends in its own dump, named by its label, that holds only the
// measured changes (the set-up between them is not collected). Benchmarks that
// time one long span mark it with CALLGRIND_START/STOP_INSTRUMENTATION.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define AURIVOX_BENCH_CALLGRIND 1
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS
#endif

#include <QtGlobal>

// How long a benchmark waits for the editor: longer under a profiler
// (AURIVOX_BENCH_WAIT_MS).
inline qint64 benchWaitMs(qint64 normal = 30000)
{
    return qEnvironmentVariableIsSet("AURIVOX_BENCH_WAIT_MS") ? qEnvironmentVariableIntValue("AURIVOX_BENCH_WAIT_MS")
                                                              : normal;
}

// Instrumentation on for one group of samples.
inline void callgrindGroupBegin()
{
#ifdef AURIVOX_BENCH_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

// Collects the instructions of `change` only.
template <typename F>
auto callgrindCollect(F&& change) -> decltype(change())
{
#ifdef AURIVOX_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
    struct Off {
        ~Off() { CALLGRIND_TOGGLE_COLLECT; }
    } off;
#endif
    return change();
}

// Writes what was collected since the last dump as a dump named `label`; for
// groups whose kinds of change take turns.
inline void callgrindDump(const char* label)
{
#ifdef AURIVOX_BENCH_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(label);
#else
    (void)label;
#endif
}

// Writes the group's counts as a dump named `label` (none for null) and stops instrumenting.
inline void callgrindGroupEnd(const char* label)
{
    if (label)
        callgrindDump(label);
#ifdef AURIVOX_BENCH_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}
