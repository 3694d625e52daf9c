#pragma once

class QObject;
class QQmlEngine;

// Collects every warning that comes from QML (a .qml location, the qml/js
// categories, engine warnings without a file) so that a test executable fails
// when its QML warns, even where the warning does not break an assertion. A
// warning the test expects through QTest::ignoreMessage is not collected.
namespace QmlWarningGuard {
void install();
// Installs the guard again over a message handler installed after install()
// that does not forward (the Qt Test logger once logging started); the
// replaced handler is still called for every message.
void installOverLogger();
// QTest::qExec with the guard over the test logger: the logger takes every
// message once logging starts and forwards none.
int exec(QObject* testObject, int argc, char** argv);
// For a Qt Quick Test main, from its setup object's qmlEngineAvailable: the
// test log starts with the first TestCase and forwards nothing, so it is
// started here, before any test file loads, and the guard put over it.
void installOverQuickTestLog(QQmlEngine* engine);
int count();
// Prints the collected warnings; returns the exit code to use (1 if any).
int finish(int testResult);
}

// Qt Test main with the QML warning guard. Use in place of QTEST_MAIN.
#define AURIVOX_TEST_MAIN(TestClass)                                            \
    int main(int argc, char** argv)                                             \
    {                                                                           \
        QmlWarningGuard::install();                                             \
        QGuiApplication app(argc, argv);                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                \
        TestClass tc;                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                              \
        return QmlWarningGuard::finish(QmlWarningGuard::exec(&tc, argc, argv)); \
    }

// Qt Test main without an application object (for tests that create their own).
#define AURIVOX_TEST_APPLESS_MAIN(TestClass)                                    \
    int main(int argc, char** argv)                                             \
    {                                                                           \
        QmlWarningGuard::install();                                             \
        TestClass tc;                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                              \
        return QmlWarningGuard::finish(QmlWarningGuard::exec(&tc, argc, argv)); \
    }
