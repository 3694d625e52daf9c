#pragma once

#include <QUrl>

// The whole life of the application: start-up, the event loop, teardown.
// Returns the event loop's exit code (-1 when the main QML gives no root object).
int runApplication(int& argc, char** argv,
                   const QUrl& mainUrl = QUrl(QStringLiteral("qrc:/remoteqml/main.qml")));
