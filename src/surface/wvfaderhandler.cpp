#include "wvfaderhandler.h"

WvFaderHandler::WvFaderHandler(QObject* parent)
    : QObject(parent)
{
}

WvFaderHandler::~WvFaderHandler() = default;

void WvFaderHandler::setMode(FaderMode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged(mode);
}

void WvFaderHandler::setPositions(const QList<int>& positions)
{
    m_positions = positions;
    Q_EMIT positionsChanged();
}
