#pragma once

#include <QByteArray>
#include <QString>

// Files that exist only on the console-side device (the display backlight).
// The desktop build has none: the paths are empty and writes do nothing, so the
// application never touches the host machine's own display.
namespace ConsoleFiles {
QString backlightPath();
// Tests point the layer at a file of their own; empty switches it off.
void setBacklightPath(const QString& path);
// Truncates and writes; false when the layer is off or the file cannot be opened.
bool writeBacklight(const QByteArray& value);
} // namespace ConsoleFiles
