#include "wvfaderhandler.h"

#include <QRandomGenerator>
#include <QTimer>

namespace {
// The travel 11..1017 cut into 361 equal steps of 1006/361, one per GEQ gain.
// 11.5 × 722 = 8303 keeps the rounding in integers.
constexpr int kGeqSteps = 361;
constexpr int kGeqMaxGain = 180;

QList<int> makeGeqTable(bool centres)
{
    QList<int> table(kGeqSteps);
    for (int i = 0; i < kGeqSteps; ++i)
        table[i] = centres ? (8303 + 1006 * (2 * i + 1)) / 722 : (8303 + 2012 * i) / 722;
    return table;
}
} // namespace

const QList<int>& WvFaderHandler::geqFaderThresholdTable()
{
    static const QList<int> table = makeGeqTable(false);
    return table;
}

const QList<int>& WvFaderHandler::geqFaderPositionTable()
{
    static const QList<int> table = makeGeqTable(true);
    return table;
}

int WvFaderHandler::geqGainToFaderPos(int gain)
{
    const int i = gain + kGeqMaxGain;
    if (i < 0)
        return 0;
    if (i >= kGeqSteps)
        return 1023;
    return geqFaderPositionTable().at(i);
}

int WvFaderHandler::faderPosToGeqGain(int position)
{
    if (position <= 10)
        return -kGeqMaxGain;
    if (position > 1013)
        return kGeqMaxGain;
    const QList<int>& t = geqFaderThresholdTable();
    int lo = 0;
    int hi = kGeqSteps - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (position < t.at(mid))
            hi = mid - 1;
        else if (mid + 1 >= kGeqSteps || position < t.at(mid + 1))
            return mid - kGeqMaxGain;
        else
            lo = mid + 1;
    }
    return -kGeqMaxGain;
}

WvFaderHandler::WvFaderHandler(QObject* parent)
    : QObject(parent)
    , m_eventTimer(new QTimer(this))
{
    qRegisterMetaType<WvFaderHandler::FaderInfo>();
    qRegisterMetaType<QList<WvFaderHandler::FaderInfo>>();
    m_eventTimer->setSingleShot(true);
    connect(m_eventTimer, &QTimer::timeout, this, &WvFaderHandler::handleFaderEvent);
    // Until the console reports them the positions are anywhere on the travel.
    for (int i = 0; i < kFaders; ++i)
        m_faderInfos.append({i, false, quint16(QRandomGenerator::global()->bounded(1024))});
    // Built now, not on the first fader move.
    geqFaderThresholdTable();
    geqFaderPositionTable();
}

WvFaderHandler::~WvFaderHandler() = default;

void WvFaderHandler::setMode(FaderMode mode)
{
    m_mode = mode;
    Q_EMIT modeChanged();
}

void WvFaderHandler::mergeFaderInfo(const QList<FaderInfo>& list)
{
    bool anyChanged = false;
    for (const FaderInfo& in : list) {
        if (in.index < 0 || in.index >= kFaders || !in.changed)
            continue;
        FaderInfo& stored = m_faderInfos[in.index];
        stored.position = in.position;
        stored.changed = true;
        anyChanged = true;
    }
    if (anyChanged && !m_eventTimer->isActive())
        m_eventTimer->start(kBatchMs);
}

int WvFaderHandler::faderPosition(int index) const
{
    return (index >= 0 && index < kFaders) ? m_faderInfos.at(index).position : 0;
}

bool WvFaderHandler::isBatchPending() const
{
    return m_eventTimer->isActive();
}

void WvFaderHandler::handleFaderEvent()
{
    QList<FaderInfo> changed;
    for (FaderInfo& info : m_faderInfos) {
        if (!info.changed)
            continue;
        changed.append(info);
        info.changed = false;
    }
    if (!changed.isEmpty())
        Q_EMIT faderPosChanged(changed);
}
