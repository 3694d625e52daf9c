#pragma once

#include <QLoggingCategory>
#include <QString>

// "data": lines of the inbound data path that the filter rule "data.debug=true" enables.
Q_DECLARE_LOGGING_CATEGORY(dataCategory)
// "data.debug": the inbound walk's error reports.
Q_DECLARE_LOGGING_CATEGORY(dataDebugCategory)

// "wvnet": the console link's lines; the data manager writes its injected records there.
Q_DECLARE_LOGGING_CATEGORY(wvnetCategory)

// Wraps a report in the terminal's red-background sequence.
inline QString redText(const QString& text)
{
    return QStringLiteral("\x1b[41m") + text + QStringLiteral("\x1b[m");
}
