#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects debug lines while alive instead of printing them; warnings still go on.
class LogCapture
{
public:
    LogCapture()
    {
        active = this;
        previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList take()
    {
        QStringList out;
        out.swap(lines);
        return out;
    }

    QStringList lines;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtDebugMsg && active) {
            active->lines.append(message);
            return;
        }
        if (previous)
            previous(type, context, message);
    }

    static inline LogCapture* active = nullptr;
    static inline QtMessageHandler previous = nullptr;
};
