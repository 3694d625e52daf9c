// Qt Quick Test runner for the keyboards: registers the item and enum types
// they import, loads the built-in fonts and offers the test files `debugLog`,
// the debug lines written since its last clear(). The warning guard covers
// loading; during the tests each test case fails on warnings itself.
#include "did/wvdid.h"
#include "graph/triangle.h"
#include "builtinfonts.h"
#include "qmlwarningguard.h"

#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

namespace {
QMutex linesMutex;
QStringList debugLines;
QtMessageHandler nextHandler = nullptr;

void recordDebugLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg) {
        QMutexLocker lock(&linesMutex);
        debugLines.append(message);
    }
    if (nextHandler)
        nextHandler(type, context, message);
}
} // namespace

class DebugLog : public QObject
{
    Q_OBJECT
public:
    // The test logger, started with the first test case, takes over message
    // handling and forwards nothing: each test case puts the recorder back on top.
    Q_INVOKABLE void watch()
    {
        const QtMessageHandler current = qInstallMessageHandler(recordDebugLines);
        if (current != recordDebugLines)
            nextHandler = current;
    }
    Q_INVOKABLE void clear()
    {
        QMutexLocker lock(&linesMutex);
        debugLines.clear();
    }
    Q_INVOKABLE int count(const QString& text) const
    {
        QMutexLocker lock(&linesMutex);
        int n = 0;
        for (const QString& line : std::as_const(debugLines))
            n += line.contains(text) ? 1 : 0;
        return n;
    }
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        loadBuiltInFonts();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QmlWarningGuard::installOverQuickTestLog(engine);
        qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle");
        qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
        engine->rootContext()->setContextProperty(QStringLiteral("debugLog"), &m_log);
    }

private:
    DebugLog m_log;
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    Setup setup;
    return QmlWarningGuard::finish(quick_test_main_with_setup(argc, argv, "tst_keyboards", nullptr, &setup));
}

#include "keyboardtestmain.moc"
