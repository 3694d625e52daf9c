#pragma once

// Set-up shared by the benchmarks that run without the window: a home of their
// own, and only the lines that matter on the terminal.
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>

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
