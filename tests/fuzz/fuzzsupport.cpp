#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
}
} // namespace

namespace fuzz {
void startApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Discovery must never multicast from a fuzz run.
    qputenv("AURIVOX_NO_MULTICAST", "1");
    if (qEnvironmentVariableIsEmpty("AURIVOX_FUZZ_VERBOSE")) {
        qInstallMessageHandler(dropMessage);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    }
    static int argc = 1;
    static char name[] = "aurivox-fuzz";
    static char* argv[] = {name, nullptr};
    // Lives as long as the process: libFuzzer never returns from its loop.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    Q_UNUSED(app)
}

QString scratchFolder()
{
    static QTemporaryDir* scratch = nullptr;
    if (!scratch) {
        scratch = new QTemporaryDir;
        if (!scratch->isValid())
            fail("no scratch folder");
        // libFuzzer leaves through exit(): the folder goes with the process.
        std::atexit([] {
            delete scratch;
            scratch = nullptr;
        });
    }
    return scratch->path();
}

void drainEvents()
{
    QCoreApplication::processEvents();
}

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
} // namespace fuzz
