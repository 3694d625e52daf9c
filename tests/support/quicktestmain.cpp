// main() of every Qt Quick Test executable: the QML warning guard around the
// standard runner. The executable's name comes from AURIVOX_QUICK_TEST_NAME.
#include "qmlwarningguard.h"

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

#include <memory>

#ifdef AURIVOX_QUICK_TEST_TYPES
// Registers the C++ types the test's QML imports; defined by the test.
void registerQuickTestTypes();
#endif

namespace {
// The test logger installs a message handler of its own when the first
// TestCase starts logging, and forwards nothing, so QML warnings would no
// longer reach the guard. Logging is started here, before any test file is
// loaded (later starts are no-ops), and the guard put back over the logger.
class GuardSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (m_loggerGuarded)
            return;
        QQmlComponent component(engine);
        component.setData("import QtTest\nTestResult {}\n", QUrl());
        std::unique_ptr<QObject> result(component.create());
        if (!result || !QMetaObject::invokeMethod(result.get(), "startLogging")) {
            qFatal("QML warning guard: cannot start the test log: %s",
                   qPrintable(component.errorString()));
        }
        QmlWarningGuard::installOverLogger();
        m_loggerGuarded = true;
    }

private:
    bool m_loggerGuarded = false;
};
} // namespace

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
#ifdef AURIVOX_QUICK_TEST_TYPES
    registerQuickTestTypes();
#endif
    GuardSetup setup;
    return QmlWarningGuard::finish(
        quick_test_main_with_setup(argc, argv, AURIVOX_QUICK_TEST_NAME, nullptr, &setup));
}

#include "quicktestmain.moc"
