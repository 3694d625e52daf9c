#include "app/zatta.h"

#include "app/bplog.h"

#include <QDebug>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QRegularExpression>
#include <QUrl>

namespace {
Zatta* g_zatta = nullptr;

struct Validators
{
    QRegularExpression pan { QRegularExpression::anchoredPattern(
        QStringLiteral("[CLR]?[0-9]?[0-9]?[0-9]?")) };
    QRegularExpression unsignedInt { QRegularExpression::anchoredPattern(
        QStringLiteral("\\+?[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?")) };
    QRegularExpression unsignedDecimal { QRegularExpression::anchoredPattern(
        QStringLiteral("\\+?[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?[\\.]?[0-9]?[0-9]?[0-9]?")) };
    QRegularExpression signedInt { QRegularExpression::anchoredPattern(
        QStringLiteral("[+-]?[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?")) };
    QRegularExpression signedDecimal { QRegularExpression::anchoredPattern(
        QStringLiteral("[+-]?[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?[\\.]?[0-9]?[0-9]?[0-9]?")) };
    QRegularExpression fallback { QRegularExpression::anchoredPattern(
        QStringLiteral("[+-]?[0-9]?[0-9]?[0-9]?[\\.]?[0-9]?[0-9]?")) };

    const QRegularExpression& forIndex(int index) const
    {
        switch (index) {
        case 2: return pan;
        case 8: return unsignedInt;
        case 9: return unsignedDecimal;
        case 10: return signedInt;
        case 11: return signedDecimal;
        default: return fallback;
        }
    }
};

// Built once, shared by every call.
const Validators& validators()
{
    static const Validators v;
    return v;
}

bool isDriveLetterAt(const QString& text, int pos)
{
    return pos + 1 < text.size() && text.at(pos).isLetter() && text.at(pos) < QChar(0x80)
        && text.at(pos + 1) == QLatin1Char(':');
}
} // namespace

Zatta::Zatta(QObject* parent)
    : QObject(parent)
{
    for (int i = 0; i < kDidhackLines; ++i)
        m_didhackStrs.append(QString());
    m_afvOfflineTrigger = QList<bool>(m_triggerCount, false);
    validators();
    g_zatta = this;
}

Zatta::~Zatta()
{
    if (g_zatta == this)
        g_zatta = nullptr;
}

Zatta* Zatta::instance()
{
    return g_zatta;
}

void Zatta::pushDidhackStr(QString line)
{
    Zatta* z = g_zatta;
    if (!z)
        return;
    z->m_didhackStrs.append(line);
    z->m_didhackStrs.removeFirst();
    emit z->didhackStrsChanged();
}

int Zatta::platformType() const
{
    // Screens that mean "desktop" must treat Linux like Windows (the "control" key,
    // no iOS layouts); only a "command"-key check should single out the Mac.
#if defined(Q_OS_WIN)
    return PlatformType_Win;
#elif defined(Q_OS_IOS)
    return PlatformType_IOS;
#elif defined(Q_OS_MACOS)
    return PlatformType_Mac;
#elif defined(Q_OS_ANDROID)
    return PlatformType_Android;
#elif defined(Q_OS_LINUX)
    return PlatformType_Linux;
#else
    return PlatformType_Unknown;
#endif
}

void Zatta::setAfvOfflineTrigger(int index, bool on)
{
    if (index < 0 || index >= m_triggerCount)
        return;
    m_afvOfflineTrigger[index] = on;
    emit afvOfflineTriggerChanged(index);
}

void Zatta::setHontaiProtocolVersion(int version)
{
    m_hontaiProtocolVersion = version;
    emit hontaiProtocolVersionChanged();
}

bool Zatta::regexpZ(int arg_re_type, QString arg_trg)
{
    const QRegularExpressionMatch match = validators().forIndex(arg_re_type).match(arg_trg);
    const bool valid = match.hasMatch();
    qDebug() << "bool Zatta::regexpZ(int, QString)" << arg_re_type << arg_trg << valid
             << (valid ? match.captured(0) : QString());
    return valid;
}

QString Zatta::moduleName2linesZ(QString arg_trg)
{
    const QStringList parts = arg_trg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() == 2)
        return parts.at(0) + QLatin1Char('\n') + parts.at(1);
    if (parts.size() == 3)
        return parts.at(0) + QLatin1Char(' ') + parts.at(1) + QLatin1Char('\n') + parts.at(2);
    return arg_trg;
}

void Zatta::bplog_out(QString arg)
{
    BPLog::instance()->logLine(arg);
}

void Zatta::bplog_refresh()
{
    BPLog::instance()->logToUI();
}

QString Zatta::urlFromLocalPath(QString arg)
{
    if (arg.startsWith(QLatin1String("file:")))
        return arg;
    return QUrl::fromLocalFile(arg).toString();
}

QString Zatta::localPathFromUrl(QString text)
{
    // "file:///C:/data" -> "C:/data", but "file:///home/u" -> "/home/u": a Unix path
    // keeps its leading slash.
    static const QLatin1String scheme("file:///");
    int pos = 0;
    while ((pos = text.indexOf(scheme, pos)) >= 0) {
        const int after = pos + scheme.size();
        text.remove(pos, isDriveLetterAt(text, after) ? scheme.size() : scheme.size() - 1);
    }
    text.remove(QStringLiteral("qrc:/"));
    return text;
}

int Zatta::indexOfBytes(const QByteArray& data, const QByteArray& pattern)
{
    if (pattern.isEmpty() || pattern.size() > data.size())
        return -1;
    // Every position up to and including data.size() - pattern.size().
    return int(data.indexOf(pattern));
}

QQuickItem* Zatta::popupLayer(QQuickItem* item) const
{
    QQuickWindow* window = item ? item->window() : nullptr;
    return window ? QQuickOverlay::overlay(window) : nullptr;
}
