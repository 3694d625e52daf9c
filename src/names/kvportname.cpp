#include "kvportname.h"

#include "kvnames.h"

namespace {
QString numbered(const char* head, int n)
{
    return QString::fromLatin1(head) + QString::number(n);
}
} // namespace

KvPortName::KvPortName(KvNames* names, const QString& userName, int port, bool input)
    : QObject(names)
    , m_names(names)
    , m_port(port)
    , m_input(input)
    , m_fixedName(input ? fixedInputName(port, false) : fixedOutputName(port, false))
    , m_fixedShortName(input ? fixedInputName(port, true) : fixedOutputName(port, true))
{
    setUserName(userName);
    connect(names, &KvNames::portNameSelectChanged, this, &KvPortName::checkName);
}

KvPortName::~KvPortName() = default;

QString KvPortName::fixedInputName(int n, bool s)
{
    if (n >= 1 && n <= 9)
        return numbered(s ? "AN " : "ANALOG ", n);
    if (n >= 10 && n <= 24)
        return numbered(s ? "AN " : "ANALOG", n);
    if (n >= 25 && n <= 28) {
        static const char* const longNames[] = {"ST IN 1L", "ST IN 1R", "ST IN 2L", "ST IN 2R"};
        static const char* const shortNames[] = {"ST 1L", "ST 1R", "ST 2L", "ST 2R"};
        return QString::fromLatin1((s ? shortNames : longNames)[n - 25]);
    }
    if (n == 29 || n == 30)
        return QString::fromLatin1(s ? "PL " : "PLAYER ") + QLatin1Char(n == 29 ? 'L' : 'R');
    if (n == 31 || n == 32)
        return QString::fromLatin1(s ? "BL " : "Bluetooth ") + QLatin1Char(n == 31 ? 'L' : 'R');
    if (n >= 33 && n <= 64)
        return numbered(s ? "US " : "USB IN", n - 32);
    if (n >= 65 && n <= 128)
        return numbered(s ? "DA " : "Dante ", n - 64);
    if (n >= 129 && n <= 192)
        return numbered(s ? "S1 " : "SLOT1 ", n - 128);
    if (n >= 193 && n <= 256)
        return numbered(s ? "S2 " : "SLOT2 ", n - 192);
    if (n == 445)
        return QString::fromLatin1(s ? "TB IN" : "Talkback");
    // Internal sources have no name of their own here.
    return QString();
}

QString KvPortName::fixedOutputName(int n, bool s)
{
    struct Range {
        int first;
        int last;
        int base;
        const char* longHead;
        const char* shortHead;
    };
    // Number shown = n - base; the long heads carry their space where the name has one.
    static const Range ranges[] = {
        {1, 64, 0, "DEBUG_C ", "DEBUG_D"},      {65, 86, 64, "DEBUG_C ", "DEBUG_D"},
        {87, 88, 86, "DEBUG_C ", "DEBUG_D"},    {89, 128, 88, "DEBUG_C ", "DEBUG_D"},
        {153, 154, 152, "DEBUG_C ", "DEBUG_D"}, {155, 156, 154, "DEBUG_C ", "DEBUG_D"},
        {161, 192, 160, "USB OUT", "US "},      {195, 258, 194, "Dante ", "DA "},
        {259, 322, 258, "SLOT1 ", "S1 "},       {323, 386, 322, "SLOT2 ", "S2 "},
        {387, 395, 386, "ANALOG ", "AN "},      {396, 402, 386, "ANALOG", "AN "},
        {403, 426, 402, "DEBUG_C ", "DEBUG_D"},
    };
    if (n == 159 || n == 160)
        return QString::fromLatin1(s ? "RE " : "RECORDER ") + QLatin1Char(n == 159 ? 'L' : 'R');
    for (const Range& r : ranges) {
        if (n >= r.first && n <= r.last)
            return numbered(s ? r.shortHead : r.longHead, n - r.base);
    }
    return QString();
}

bool KvPortName::nameable() const
{
    return !m_fixedName.isEmpty();
}

QString KvPortName::userName() const
{
    return haveUserName() ? m_userName : m_fixedName;
}

QString KvPortName::name() const
{
    return m_names->portNameSelect() == 1 ? m_fixedName : userName();
}

QString KvPortName::shortName() const
{
    if (m_names->portNameSelect() == 1)
        return m_fixedShortName;
    return haveUserName() ? m_userName : m_fixedShortName;
}

void KvPortName::setUserName(const QString& name)
{
    if (!nameable())
        return;
    QString text = name;
    text.remove(QChar(0));
    if (text == m_userName)
        return;
    m_userName = text;
    Q_EMIT userNameChanged();
    if (m_names->portNameSelect() == 0) {
        Q_EMIT nameChanged();
        Q_EMIT shortNameChanged();
    }
}

void KvPortName::checkName()
{
    if (!nameable())
        return;
    Q_EMIT nameChanged();
    Q_EMIT shortNameChanged();
}
