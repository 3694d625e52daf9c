#include "link/udpmachinenode.h"

#include <QByteArray>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QUrl>

const char* const UdpMachineNode::k16FaderModel = "Brelkatum52";
const char* const UdpMachineNode::k24FaderModel = "Brelkatum73";

namespace {
// Console names are 16 characters; anything longer is not a console's.
constexpr int kMaxNickNameLength = 64;

QString displayableName(const QString& name)
{
    QString out;
    out.reserve(qMin(name.size(), kMaxNickNameLength));
    for (const QChar ch : name) {
        if (out.size() >= kMaxNickNameLength)
            break;
        if (ch.category() != QChar::Other_Control)
            out.append(ch);
    }
    return out;
}

QStringList lineTokens(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral(":|,|="));
    QStringList tokens;
    const QStringList pieces = line.split(QLatin1Char('"'), Qt::KeepEmptyParts);
    for (const QString& piece : pieces) {
        const QStringList parts = piece.split(separators, Qt::SkipEmptyParts);
        for (QString part : parts)
            tokens.append(part.remove(QLatin1Char('"')).trimmed());
    }
    return tokens;
}
} // namespace

UdpMachineNode::UdpMachineNode(QObject* parent)
    : QObject(parent)
{
}

UdpMachineNode::UdpMachineNode(const QByteArray& datagram, const QHostAddress& sender,
                               const QString& identifier, QObject* parent)
    : QObject(parent)
{
    m_ipaddr = sender.toString();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(datagram);
    if (decoder.hasError())
        return;
    parse(text, identifier);
    if (!m_identified)
        return;

    bool isV4 = false;
    const quint32 v4 = sender.toIPv4Address(&isV4);
    m_loopback = isV4 && (v4 >> 24) == 127;

    if (m_model == QLatin1String(k24FaderModel)) {
        m_modelId = 1;
    } else if (m_model == QLatin1String(k16FaderModel)) {
        m_modelId = 0;
    } else {
        m_modelId = -1;
        m_identified = false;
    }
}

UdpMachineNode::~UdpMachineNode() = default;

void UdpMachineNode::parse(const QString& text, const QString& identifier)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return;
    for (const QString& line : lines) {
        const QStringList tokens = lineTokens(line);
        if (tokens.isEmpty())
            continue;
        for (int i = 0; i + 1 < tokens.size(); ++i) {
            if (tokens.at(i) == QLatin1String("uuid")) {
                m_uuid = tokens.at(i + 1);
                break;
            }
        }
        // An empty identifier would take every line for a console's.
        if (identifier.isEmpty() || !tokens.first().startsWith(identifier))
            continue;
        m_identified = true;
        for (int i = 0; i + 1 < tokens.size(); ++i) {
            const QString& key = tokens.at(i);
            const QString& value = tokens.at(i + 1);
            if (key == QLatin1String("model")) {
                m_model = value;
            } else if (key == QLatin1String("version")) {
                m_version = value;
            } else if (key == QLatin1String("name")) {
                m_nickName = displayableName(QUrl(value, QUrl::TolerantMode).path(QUrl::FullyDecoded));
            } else if (key == QLatin1String("manual_ip")) {
                m_manualIp = value == QLatin1String("yes");
            }
        }
    }
}

bool UdpMachineNode::updateFrom(const UdpMachineNode& newer)
{
    bool changed = false;
    if (m_model != newer.m_model) {
        m_model = newer.m_model;
        changed = true;
    }
    if (m_nickName != newer.m_nickName) {
        m_nickName = newer.m_nickName;
        changed = true;
    }
    if (m_version != newer.m_version) {
        m_version = newer.m_version;
        changed = true;
    }
    if (m_uuid != newer.m_uuid) {
        m_uuid = newer.m_uuid;
        changed = true;
    }
    return changed;
}
