#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QTimer>
#include <QtTest>

// Fires a timer's timeout now, whatever its interval, so no test waits for a watchdog.
inline bool fireTimer(QTimer* timer)
{
    return timer && QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

inline QByteArray hexBytes(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// True once every event posted before the call has been processed: a later
// 0 ms timer has run.
class EventsDrained
{
public:
    EventsDrained() { QTimer::singleShot(0, &m_context, [this] { m_done = true; }); }
    bool operator()() const { return m_done; }

private:
    QObject m_context;
    bool m_done = false;
};

// A mailbox message taken off the service layer's signal, whether the signal
// hands it over as an owned pointer or by value.
inline QByteArray takeMailboxMessage(QByteArray* message)
{
    QByteArray copy = *message;
    delete message;
    return copy;
}

inline QByteArray takeMailboxMessage(const QByteArray& message)
{
    return message;
}
