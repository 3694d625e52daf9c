#pragma once

#include <cstddef>

#include "link/wvnetapplication.h"

// A run of consecutive DIDs read with one index; the batch is sent after a run
// whose `send` is set.
struct DidReadRun
{
    quint16 first;
    quint16 last;
    bool send;
};

template <std::size_t N>
void readDidRuns(WvNetApplication& application, const DidReadRun (&runs)[N], int index)
{
    for (const DidReadRun& run : runs) {
        for (int did = run.first; did <= run.last; ++did)
            application.requestEXRDBI(quint32(did) << 16 | quint32(quint16(index)));
        if (run.send)
            application.flushReadRequests();
    }
}
