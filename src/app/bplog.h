#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

class ZErrorLog;

// The application log: recent lines in memory (for the log screen), echoed to the
// debug output, fed to the QML utility object's rolling list and, when the setting
// dbgFileout was non-zero at construction, written to "log.txt".
// One process-wide instance, created on first use and never destroyed.
class BPLog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString logStr READ logStr NOTIFY logChanged)
    Q_PROPERTY(QString stats READ stats NOTIFY statsChanged)

public:
    static BPLog* instance();

    Q_INVOKABLE void enq(QString arg);
    Q_INVOKABLE void logToUI();
    Q_INVOKABLE void saveLog();

    QString logStr() const { return m_logStr; }
    QString stats();

    static QString currentTimeText();

    // Line building: each piece is followed by one space; flushLine submits and clears.
    BPLog& appendText(const char* text);
    BPLog& appendText(const QString& text);
    void flushLine();
    // One whole line: the time, a space, the text and a space.
    void logLine(const QString& text);

    QString dequeue();
    int lineCount() const;

signals:
    void logChanged();
    void statsChanged();

private:
    BPLog();

    QStringList m_lines;
    int m_dbgFileout = 0;
    ZErrorLog* m_errorLog = nullptr;
    QString m_logStr;
    QString m_statsText;
    int m_ngRetry = 0;
    int m_ngRetryFailure = 0;
    int m_loginTimeout = 0;
    int m_timeoutRetry = 0;
    int m_timeoutError = 0;
    // One counter per QAbstractSocket::SocketError, -1 .. 22, indexed by value + 1.
    int m_socketErrors[24] = {};
    int m_maxRecvStringSize = 0;
    int m_maxRecvPacketSize = 0;
    int m_maxSendPacketSize = 0;
    int m_maxResponseCount = 0;
    QString m_lineBuffer;
    QTextStream m_lineStream;
};
