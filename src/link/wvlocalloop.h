#pragma once

#include <QEventLoop>
#include <QTimer>

// Starts `inner` and, when it started, waits in `loop` until it emits
// completed(int) or, when `timerEnds`, until `timer` runs out. The result is
// the inner completion code, -1 when the timer ended the wait, or the failed
// start's own result.
template <typename Inner>
int runInLocalLoop(QObject* context, Inner* inner, QTimer* timer, QEventLoop* loop, bool timerEnds)
{
    bool done = false;
    int code = -1;
    const QMetaObject::Connection finished = QObject::connect(inner, &Inner::completed, context, [&](int error) {
        done = true;
        code = error;
        timer->stop();
        loop->quit();
    });
    QMetaObject::Connection expired;
    if (timerEnds)
        expired = QObject::connect(timer, &QTimer::timeout, loop, &QEventLoop::quit);
    timer->start();
    int result = inner->start();
    if (result == 0) {
        // A quit before exec would be lost.
        if (!done)
            loop->exec();
        result = done ? code : -1;
    } else {
        timer->stop();
    }
    QObject::disconnect(finished);
    QObject::disconnect(expired);
    return result;
}
