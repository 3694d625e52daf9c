#pragma once

// Under callgrind (--instr-atstart=no) only the spans a benchmark marks count;
// without valgrind's header the marks do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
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
