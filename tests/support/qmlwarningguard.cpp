#include "qmlwarningguard.h"

#include <QMutex>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace {
QtMessageHandler previousHandler = nullptr;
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

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        if (isQmlWarning(context, message)) {
            QMutexLocker lock(&mutex);
            warnings.append(message);
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

namespace QmlWarningGuard {
void install()
{
    previousHandler = qInstallMessageHandler(handler);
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
