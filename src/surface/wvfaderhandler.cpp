#include "wvfaderhandler.h"

#include <QRandomGenerator>
#include <QTimer>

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
