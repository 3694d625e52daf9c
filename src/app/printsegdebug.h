#pragma once

#include <QString>

// One debug line: the caller's signature, a magenta "[Seg]" tag, a message and the
// offending value. It only reports; the caller decides what to return.
void printSegDebug(QString function, QString message, QString value);
