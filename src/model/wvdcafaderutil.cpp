#include "wvdcafaderutil.h"

#include "model/wvdca.h"

#include <QVariant>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using Table = std::array<int, WvDcaFaderUtil::kPositionCount>;

struct Breakpoint
{
    int position;
    int level;
};

// Positions 0-10 are -inf; linear between neighbouring breakpoints.
constexpr Breakpoint kBreakpoints[] = {
    {10, -2400000}, {11, -1200000}, {51, -700000}, {107, -500000}, {219, -400000},
    {339, -300000}, {467, -200000}, {615, -100000}, {815, 0},      {817, 0},
    {1017, 100000}, {1023, 100000},
};

// num / den rounded to the nearest integer, halves away from zero (den > 0).
long long divRound(long long num, long long den)
{
    const long long q = num / den;
    const long long r = num % den;
    if (2 * (r < 0 ? -r : r) >= den)
        return num < 0 ? q - 1 : q + 1;
    return q;
}

Table buildTable()
{
    Table t{};
    for (int p = 0; p <= kBreakpoints[0].position; ++p)
        t[p] = kBreakpoints[0].level;
    const int n = int(sizeof(kBreakpoints) / sizeof(kBreakpoints[0]));
    for (int i = 0; i + 1 < n; ++i) {
        const Breakpoint& a = kBreakpoints[i];
        const Breakpoint& b = kBreakpoints[i + 1];
        const int span = b.position - a.position;
        for (int p = a.position + 1; p <= b.position; ++p) {
            // Round the level itself, not the step: -298437.5 gives -298438.
            const long long num = static_cast<long long>(a.level) * span
                                  + static_cast<long long>(b.level - a.level) * (p - a.position);
            t[p] = int(divRound(num, span));
        }
    }
    return t;
}

const Table& faderTable()
{
    static const Table table = buildTable();
    return table;
}

// "sddd" -> "sdd.d" (decimals 1) or "sd.dd" (decimals 2).
QString withPoint(const char* four, int decimals)
{
    const QString s = QString::fromLatin1(four, 4);
    return s.left(4 - decimals) + QLatin1Char('.') + s.right(decimals);
}

QString firstFour(const char* format, int v, int decimals)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, format, v);
    return withPoint(buf, decimals);
}

QString zeroText()
{
    return withPoint(" 000", 2);
}

QString wholeDb(int v)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%+d", v);
    return QLatin1Char(' ') + QString::fromLatin1(buf, 4);
}

QList<bool> parentFlags(const QObject* hierarchy)
{
    if (!hierarchy)
        return {};
    const QVariant v = hierarchy->property("dcaParent");
    if (v.metaType() == QMetaType::fromType<QList<bool>>())
        return v.value<QList<bool>>();
    QList<bool> flags;
    const QVariantList list = v.toList();
    flags.reserve(list.size());
    for (const QVariant& item : list)
        flags.append(item.toBool());
    return flags;
}

} // namespace

WvDcaFaderUtil::WvDcaFaderUtil(QObject* parent)
    : QObject(parent)
{
}

WvDcaFaderUtil::~WvDcaFaderUtil() = default;

int WvDcaFaderUtil::positionToLevel(int position)
{
    if (position < 0)
        return kMinusInf;
    if (position >= kPositionCount)
        return kTop;
    return faderTable()[position];
}

QString WvDcaFaderUtil::levelText(int level)
{
    if (level < -1200000)
        return QStringLiteral("-∞");
    if (level <= -1000000)
        return wholeDb(level - 5000);
    if (level <= -100000) {
        const int v = level - 500;
        if (v < -999999)
            return wholeDb(v);
        return firstFour("%+d", v, 1);
    }
    if (level < 0) {
        const int v = level - 50;
        if (v < -99999)
            return firstFour("%+d", v, 1);
        if (v >= -99)
            return zeroText();
        return firstFour("%+06d", v, 2);
    }
    if (level == 0)
        return zeroText();
    if (level <= 99999) {
        const int v = level + 50;
        if (v <= 99)
            return zeroText();
        if (v <= 99999)
            return firstFour("%+06d", v, 2);
        return firstFour("%+d", v, 1);
    }
    if (level <= 900000) {
        const int v = level + 500;
        if (v <= 900000)
            return firstFour("%+d", v, 1);
    }
    return withPoint("+900", 1);
}

void WvDcaFaderUtil::setDca(const QList<QObject*>& dca)
{
    m_dca = dca;
    Q_EMIT dcaChanged();
    recompute();
}

void WvDcaFaderUtil::setCh(int ch)
{
    if (m_ch == ch)
        return;
    m_ch = ch;
    Q_EMIT chChanged();
    recompute();
}

void WvDcaFaderUtil::setSrcLevel(int level)
{
    if (m_srcLevel == level)
        return;
    m_srcLevel = level;
    Q_EMIT srcLevelChanged();
    recompute();
}

void WvDcaFaderUtil::setDcaHierarchy(const QList<QObject*>& hierarchy)
{
    m_dcaHierarchy = hierarchy;
    Q_EMIT dcaHierarchyChanged();
    recompute();
}

void WvDcaFaderUtil::setDcaLevel(int index, int level)
{
    if (m_dcaLevel[index] == level)
        return;
    m_dcaLevel[index] = level;
    switch (index) {
    case 0: Q_EMIT dca1LevelChanged(); break;
    case 1: Q_EMIT dca2LevelChanged(); break;
    case 2: Q_EMIT dca3LevelChanged(); break;
    case 3: Q_EMIT dca4LevelChanged(); break;
    case 4: Q_EMIT dca5LevelChanged(); break;
    case 5: Q_EMIT dca6LevelChanged(); break;
    case 6: Q_EMIT dca7LevelChanged(); break;
    default: Q_EMIT dca8LevelChanged(); break;
    }
    recompute();
}

int WvDcaFaderUtil::combinedLevel() const
{
    if (m_dcaHierarchy.size() != kDcaCount)
        return 0;
    bool governs[kDcaCount] = {};
    // Only DCA 1-8 exist; anything past them or not a DCA is ignored.
    const int count = std::min<int>(int(m_dca.size()), kDcaCount);
    for (int i = 0; i < count; ++i) {
        const WvDca* dca = qobject_cast<const WvDca*>(m_dca.at(i));
        if (!dca || !dca->value(m_ch))
            continue;
        governs[i] = true;
        const QList<bool> parents = parentFlags(m_dcaHierarchy.at(i));
        const int n = std::min<int>(int(parents.size()), kDcaCount);
        for (int j = 0; j < n; ++j) {
            if (parents.at(j))
                governs[j] = true;
        }
    }
    int sum = positionToLevel(m_srcLevel);
    for (int k = 0; k < kDcaCount; ++k) {
        if (governs[k])
            sum += positionToLevel(m_dcaLevel[k]);
    }
    return sum;
}

void WvDcaFaderUtil::recompute()
{
    const int combined = combinedLevel();
    const QString label = levelText(combined).trimmed();

    // Highest position below the top whose level does not exceed the combined level.
    const Table& table = faderTable();
    const auto end = table.begin() + (kPositionCount - 1);
    const int above = int(std::upper_bound(table.begin(), end, combined) - table.begin());
    int position = above > 0 ? above - 1 : 0;
    const int at = table[position];
    bool isZero = false;
    if (above == 0 || at == kMinusInf)
        position = 0;
    else if (at == kTop)
        position = kPositionCount - 1;
    else
        isZero = at == 0;

    const float dB = float(combined) / 10000.0f;
    if (dB != m_dB) {
        m_dB = dB;
        Q_EMIT dBChanged(m_dB);
    }
    if (label != m_label) {
        m_label = label;
        Q_EMIT labelChanged(m_label);
    }
    if (position != m_level) {
        m_level = position;
        Q_EMIT levelChanged(m_level);
    }
    if (isZero != m_isZero) {
        m_isZero = isZero;
        Q_EMIT isZeroChanged(m_isZero);
    }
}
