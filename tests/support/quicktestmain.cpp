// main() of every Qt Quick Test executable: the QML warning guard around the
// standard runner. The executable's name comes from AURIVOX_QUICK_TEST_NAME.
#include "qmlwarningguard.h"

#include <QObject>
#include <QtQuickTest/quicktest.h>

#ifdef AURIVOX_QUICK_TEST_TYPES
// Registers the C++ types the test's QML imports; defined by the test.
void registerQuickTestTypes();
#endif

namespace {
class GuardSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { QmlWarningGuard::installOverQuickTestLog(engine); }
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
