#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every message (debug, info, warning) while alive, so a test can
// look for what must never be logged and a flood stays quiet.
class LinkLogCapture
{
public:
    LinkLogCapture()
    {
        active = this;
        previous = qInstallMessageHandler(&LinkLogCapture::handler);
    }
    ~LinkLogCapture()
    {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    LinkLogCapture(const LinkLogCapture&) = delete;
    LinkLogCapture& operator=(const LinkLogCapture&) = delete;

    QString joined() const { return lines.join(QLatin1Char('\n')); }
    bool contains(const QString& text) const { return joined().contains(text); }

    QStringList lines;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (active && type != QtFatalMsg && type != QtCriticalMsg) {
            active->lines.append(message);
            return;
        }
        if (previous)
            previous(type, context, message);
    }

    static inline LinkLogCapture* active = nullptr;
    static inline QtMessageHandler previous = nullptr;
};
