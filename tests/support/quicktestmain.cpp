// main() of every Qt Quick Test executable: the QML warning guard around the
// standard runner. The executable's name comes from AURIVOX_QUICK_TEST_NAME.
#include "qmlwarningguard.h"

#include <QtQuickTest/quicktest.h>

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    return QmlWarningGuard::finish(quick_test_main(argc, argv, AURIVOX_QUICK_TEST_NAME, nullptr));
}
