#pragma once

// Read addresses as SentCapture prints them, and the check that a burst leaves in
// the expected batches: the link may cut a batch further at every 16th read of the
// process, so each batch end must be a message end and the reads must match.
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include "sentcapture.h"

// A DID address as the capture prints it: "f393:0005".
inline QString at(int did, int index)
{
    return QStringLiteral("%1:%2").arg(did, 4, 16, QLatin1Char('0')).arg(index, 4, 16, QLatin1Char('0'));
}

inline QStringList readsOf(std::initializer_list<int> dids, int index)
{
    QStringList out;
    for (int did : dids)
        out.append(at(did, index));
    return out;
}

inline QStringList readRun(int first, int last, int index)
{
    QStringList out;
    for (int did = first; did <= last; ++did)
        out.append(at(did, index));
    return out;
}

// Read count at the end of each read message.
inline QList<int> messageEnds(const SentCapture& sent)
{
    QList<int> ends;
    int n = 0;
    for (const QString& line : sent.traces()) {
        n += int(line.split(QLatin1Char(' ')).size()) - 1;
        ends.append(n);
    }
    return ends;
}

// Empty when the reads are the batches in order, each ending a message; else the traces.
inline QString batchMismatch(const SentCapture& sent, const QList<QStringList>& batches)
{
    QStringList expected;
    const QList<int> ends = messageEnds(sent);
    bool ok = true;
    for (const QStringList& batch : batches) {
        expected += batch;
        ok = ok && ends.contains(int(expected.size()));
    }
    ok = ok && sent.reads() == expected;
    return ok ? QString() : sent.traces().join(QLatin1Char('\n'));
}
