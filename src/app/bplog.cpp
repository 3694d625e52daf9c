#include "app/bplog.h"

#include "app/zatta.h"
#include "app/zdatasettings.h"
#include "app/zerrorlog.h"

#include <QAbstractSocket>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QStandardPaths>

namespace {
constexpr int kTrimAbove = 1024;
constexpr int kTrimCount = 25;
}

BPLog* BPLog::instance()
{
    static BPLog* log = nullptr;
    if (!log)
        log = new BPLog();
    return log;
}

BPLog::BPLog()
    : QObject(nullptr)
{
    m_lineStream.setString(&m_lineBuffer, QIODevice::ReadWrite);
    const ZDataSettings* settings = ZDataSettings::instance();
    m_dbgFileout = settings ? settings->dbgFileout() : 0;
    if (m_dbgFileout != 0)
        m_errorLog = new ZErrorLog(this);
}

void BPLog::enq(QString arg)
{
    Zatta::pushDidhackStr(arg);
    m_lines.append(arg);
    // Meter traffic would flood the debug output; it still reaches the list and the file.
    if (!arg.contains(QLatin1String("getData METER ")))
        qDebug() << arg;
    if (m_lines.size() > kTrimAbove)
        m_lines.remove(0, kTrimCount);
    if (m_errorLog)
        m_errorLog->writeLine(arg);
}

void BPLog::logToUI()
{
    m_logStr.clear();
    for (const QString& line : std::as_const(m_lines)) {
        m_logStr += line;
        m_logStr += QLatin1Char('\n');
    }
    emit logChanged();
}

void BPLog::saveLog()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString fileName = now.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_')
        + now.toString(QStringLiteral("hh-mm-ss")) + QStringLiteral("_log.txt");

    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString documentsDir = documents.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : documents.first();
    const QString folder = documentsDir + QStringLiteral("/plorvane/logs");
    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));

    // NewOnly: a second save within the same second must not overwrite the first.
    QFile file(folder + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qDebug() << "bplog.cpp" << "saveLog" << 131 << file.errorString();
        return;
    }
    for (const QString& line : std::as_const(m_lines)) {
        const QByteArray bytes = line.toUtf8() + "\r\n";
        if (file.write(bytes) != bytes.size())
            break;
    }
    file.close();
}

QString BPLog::stats()
{
    QString s;
    s += QStringLiteral("TCP STATS from this application Launched.\n\n");
    s += QStringLiteral("[ APPLICATION DETECT ERRORS (unit : times) ]\n");
    s += QStringLiteral("NG RETRY: ") + QString::number(m_ngRetry) + QLatin1Char('\n');
    s += QStringLiteral("NG RETRY FAILURE: ") + QString::number(m_ngRetryFailure) + QLatin1Char('\n');
    s += QStringLiteral("LOGIN TIMEOUT: ") + QString::number(m_loginTimeout) + QLatin1Char('\n');
    s += QStringLiteral("TIMEOUT RETRY: ") + QString::number(m_timeoutRetry) + QLatin1Char('\n');
    s += QStringLiteral("TIMEOUT ERROR: ") + QString::number(m_timeoutError) + QLatin1Char('\n');
    s += QStringLiteral("---\n\n");
    s += QStringLiteral("[ QT-TCP DETECT ERRORS (unit : times) ]\n");
    const QMetaEnum socketError = QMetaEnum::fromType<QAbstractSocket::SocketError>();
    for (int value = -1; value <= 22; ++value) {
        s += QString::fromLatin1(socketError.valueToKey(value)) + QLatin1Char(' ')
            + QString::number(m_socketErrors[value + 1]) + QLatin1Char('\n');
    }
    s += QStringLiteral("---\n\n");
    s += QStringLiteral("[ TCP PERFORMANCE ]\n");
    s += QStringLiteral("max recv string size: ") + QString::number(m_maxRecvStringSize) + QStringLiteral("[bytes]\n");
    s += QStringLiteral("max recv packet size: ") + QString::number(m_maxRecvPacketSize) + QStringLiteral("[bytes]\n");
    s += QStringLiteral("max send packet size: ") + QString::number(m_maxSendPacketSize) + QStringLiteral("[bytes]\n");
    s += QStringLiteral("max response count: ") + QString::number(m_maxResponseCount)
        + QStringLiteral(" (1 count is approximately 1 second. but this timer low precision.) \n");
    m_statsText = s;
    return m_statsText;
}

QString BPLog::currentTimeText()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

BPLog& BPLog::appendText(const char* text)
{
    return appendText(QString::fromUtf8(text));
}

BPLog& BPLog::appendText(const QString& text)
{
    m_lineStream << text << ' ';
    return *this;
}

void BPLog::flushLine()
{
    m_lineStream.flush();
    enq(m_lineBuffer);
    m_lineBuffer.clear();
    m_lineStream.seek(0);
}

void BPLog::logLine(const QString& text)
{
    appendText(currentTimeText()).appendText(text).flushLine();
}

QString BPLog::dequeue()
{
    return m_lines.isEmpty() ? QString() : m_lines.takeFirst();
}

int BPLog::lineCount() const
{
    return int(m_lines.size());
}
