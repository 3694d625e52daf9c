#pragma once

#include <QList>
#include <QtGlobal>

// A loopback port that listens but whose accept queue is full, so a new
// connect gets no answer at all, like a console behind a dead route.
// port() is 0 where the system offers no such trick.
class BlackHolePort
{
public:
    BlackHolePort();
    ~BlackHolePort();
    BlackHolePort(const BlackHolePort&) = delete;
    BlackHolePort& operator=(const BlackHolePort&) = delete;

    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    QList<int> m_fillers;
    quint16 m_port = 0;
};
