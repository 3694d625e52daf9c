#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects debug messages while alive; they are not passed on, so a test that logs
// a thousand lines stays quiet. Warnings still reach the previous handler.
class DebugCapture
{
public:
    DebugCapture()
    {
        active = this;
        previous = qInstallMessageHandler(&DebugCapture::handler);
    }
    ~DebugCapture()
    {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    QStringList messages;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtDebugMsg && active) {
            active->messages.append(message);
            return;
        }
        if (previous)
            previous(type, context, message);
    }

    static inline DebugCapture* active = nullptr;
    static inline QtMessageHandler previous = nullptr;
};
