#pragma once

// Set-up shared by the benchmarks that run without the window: a home of their
// own, only the lines that matter on the terminal, and a median timer.
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// HOME and the configuration folder inside the given temporary folder.
inline void useBenchHome(const QTemporaryDir& home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
}

// Warnings and errors still reach stderr; debug and info lines are dropped.
inline void showWarningsOnly()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
}

// Nothing of the log: the simulator benchmarks print their own figures only.
inline void silenceLog()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// Median wall time of `rounds` calls of step(round), in microseconds.
template <typename F>
double medianMicros(int rounds, F&& step)
{
    std::vector<double> samples;
    samples.reserve(size_t(rounds));
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        step(r);
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        samples.push_back(elapsed.count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}
