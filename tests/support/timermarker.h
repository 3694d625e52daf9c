#pragma once

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Runs the event loop until a precise timer started now for ms has fired. Timers fire in
// the order they fall due, so by then every timer due within ms has fired too: a negative
// check after it is proven, not hoped for. False when the marker never fired.
inline bool waitPastTimersDueWithin(int ms)
{
    QTimer marker;
    marker.setTimerType(Qt::PreciseTimer);
    marker.setSingleShot(true);
    QSignalSpy fired(&marker, &QTimer::timeout);
    marker.start(ms);
    return QTest::qWaitFor([&fired] { return fired.count() > 0; }, ms + 5000);
}
