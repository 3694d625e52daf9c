#include "qmlwarningguard.h"

#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <QTest>
#include <QtGlobal>
#include <QtTest/private/qtestlog_p.h>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
QtMessageHandler previousHandler = nullptr;
// The handler below the one installed over the test logger: the logger's own,
// which forwards nothing, so the guard has to sit above it.
QtMessageHandler loggerHandler = nullptr;
thread_local bool inLoggerChain = false;
QMutex mutex;
QStringList warnings;

bool endsWith(const char* text, const char* suffix)
{
    const size_t n = std::strlen(text), m = std::strlen(suffix);
    return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

bool isQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false;
    if (context.category
        && (std::strcmp(context.category, "qml") == 0 || std::strcmp(context.category, "js") == 0
            || std::strncmp(context.category, "qt.qml", 6) == 0))
        return true;
    if (context.file && (std::strstr(context.file, ".qml") || endsWith(context.file, ".js")))
        return true;
    // Engine warnings name their file in the text, or "<Unknown File>" for
    // code that was loaded from data.
    return message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String(".js:"))
           || message.startsWith(QLatin1String("QML ")) || message.startsWith(QLatin1String("<Unknown File>"));
}

void record(const QMessageLogContext& context, const QString& message)
{
    QString line = message;
    if (context.file && *context.file && !message.contains(QLatin1String(context.file)))
        line = QStringLiteral("%1:%2: %3").arg(QLatin1String(context.file)).arg(context.line).arg(message);
    QMutexLocker lock(&mutex);
    warnings.append(line);
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!inLoggerChain && isQmlWarning(type, context, message))
        record(context, message);
    if (previousHandler)
        previousHandler(type, context, message);
}

void handlerOverLogger(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A message the test told Qt Test to ignore takes one entry off its list.
    const bool qml = isQmlWarning(type, context, message);
    const int expectedBefore = qml ? QTestLog::unhandledIgnoreMessages() : 0;
    // The logger may hand the message back to the handler it replaced (ours).
    inLoggerChain = true;
    if (loggerHandler)
        loggerHandler(type, context, message);
    inLoggerChain = false;
    if (qml && QTestLog::unhandledIgnoreMessages() == expectedBefore)
        record(context, message);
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

int exec(QObject* testObject, int argc, char** argv)
{
    // As QTest::qExec, with the guard put back once qInit has started the log.
    QTest::qInit(testObject, argc, argv);
    installOverLogger();
    const int result = QTest::qRun();
    QTest::qCleanup();
    return result;
}

void installOverQuickTestLog(QQmlEngine* engine)
{
    static bool done = false;
    if (done)
        return;
    // Later starts of the log are no-ops.
    QQmlComponent component(engine);
    component.setData("import QtTest\nTestResult {}\n", QUrl());
    std::unique_ptr<QObject> result(component.create());
    if (!result || !QMetaObject::invokeMethod(result.get(), "startLogging"))
        qFatal("QML warning guard: cannot start the test log: %s", qPrintable(component.errorString()));
    installOverLogger();
    done = true;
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
