#pragma once

class QString;

// Free functions through which other parts reach the process-wide objects.
// Each does nothing, or returns its default, when its target does not exist.

// Runs the main callback's terminate path (the offline editor's close request).
void offlineCloseRequest();
// Carry a GPIO-out / user-key assignment change to the QML utility object.
void emitGpioOutAssignChanged(int index);
void emitUserkeyAssignChanged(int index);
// The console link's offline flag; true when no data manager exists.
bool isConsoleLinkOffline();
// Stores a user-key LED status written to the console in the local mirror.
void forwardUserKeyLedStatus(int address, int value);
// Shows a text through the data manager's message popup.
void showDataManagerMessage(const QString& text);
// Discovery's debug message hook.
void sendMachineListDebugMessage(const QString& file, const QString& func);
