#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// libFuzzer's entry points; every target defines both. Without libFuzzer the
// replay main (replaymain.cpp) calls them for each file of a corpus.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {
// The process's QGuiApplication (offscreen), created once. Log output is
// dropped unless AURIVOX_FUZZ_VERBOSE is set: millions of inputs would
// otherwise spend their time printing.
void startApplication();
// A scratch folder of the process's own, made on first use and removed at
// exit; the run stops when it cannot be made.
QString scratchFolder();
// Runs what the input queued on the event loop (simulator replies, signals).
void drainEvents();

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Stops the run with a message when a target's own check fails; libFuzzer
// keeps the input as a crash, the replay test fails.
[[noreturn]] void fail(const char* what);
} // namespace fuzz
