#pragma once

#include <QStringList>
#include <QUrl>

// The whole life of the application: start-up, the event loop, teardown.
// Returns the event loop's exit code (-1 when the main QML gives no root object).
int runApplication(int& argc, char** argv,
                   const QUrl& mainUrl = QUrl(QStringLiteral("qrc:/remoteqml/main.qml")));

// The names of the QML context properties in the order start-up set them.
QStringList contextPropertyOrder();

// The steps the main callback runs (see ZMainCallback).
void func_shura_zero();
void func_shura();
void func_terminating();
