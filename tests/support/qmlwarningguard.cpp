#include "qmlwarningguard.h"

#include <QMutex>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace {
QtMessageHandler previousHandler = nullptr;
// The handler below the one installed over the test logger: the logger's own,
// which forwards nothing, so the guard has to sit above it.
QtMessageHandler loggerHandler = nullptr;
thread_local bool inLoggerChain = false;
QMutex mutex;
QStringList warnings;

bool isQmlWarning(const QMessageLogContext& context, const QString& message)
{
    if (context.category
        && (std::strcmp(context.category, "qml") == 0 || std::strcmp(context.category, "js") == 0))
        return true;
    if (context.file && std::strstr(context.file, ".qml"))
        return true;
    return message.contains(QLatin1String(".qml:")) || message.startsWith(QLatin1String("QML "));
}

void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && isQmlWarning(context, message)) {
        QMutexLocker lock(&mutex);
        warnings.append(message);
    }
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!inLoggerChain)
        record(type, context, message);
    if (previousHandler)
        previousHandler(type, context, message);
}

void handlerOverLogger(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    record(type, context, message);
    // The logger may hand the message back to the handler it replaced (ours).
    inLoggerChain = true;
    if (loggerHandler)
        loggerHandler(type, context, message);
    inLoggerChain = false;
}
} // namespace

namespace QmlWarningGuard {
void install()
{
    previousHandler = qInstallMessageHandler(handler);
}

void installOverLogger()
{
    QtMessageHandler current = qInstallMessageHandler(handlerOverLogger);
    if (current == handlerOverLogger)
        return;
    loggerHandler = current;
}

int count()
{
    QMutexLocker lock(&mutex);
    return int(warnings.size());
}

int finish(int testResult)
{
    QMutexLocker lock(&mutex);
    if (warnings.isEmpty())
        return testResult;
    std::fprintf(stderr, "FAIL: %d QML warning(s) during the test:\n", int(warnings.size()));
    for (const QString& w : std::as_const(warnings))
        std::fprintf(stderr, "  %s\n", qPrintable(w));
    return testResult ? testResult : 1;
}
} // namespace QmlWarningGuard
