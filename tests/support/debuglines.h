#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects debug lines while alive; other messages go on as before.
class DebugLines
{
public:
    DebugLines()
    {
        s_active = this;
        s_previous = qInstallMessageHandler(&DebugLines::handler);
    }
    ~DebugLines()
    {
        qInstallMessageHandler(s_previous);
        s_active = nullptr;
    }
    int count(const QString& text) const
    {
        int n = 0;
        for (const QString& line : lines)
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    QStringList lines;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtDebugMsg && s_active) {
            s_active->lines.append(message);
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline DebugLines* s_active = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};
