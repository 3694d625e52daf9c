#include "wvsendoverviewcopy.h"

WvSendOverviewCopy::WvSendOverviewCopy(QObject* parent)
    : QObject(parent)
{
}

WvSendOverviewCopy::~WvSendOverviewCopy() = default;

void WvSendOverviewCopy::setBusState(int bus, int state)
{
    if (bus < 0 || bus >= m_copyState.size())
        return;
    m_copyState[bus] = state;
    Q_EMIT copyStateChanged();
}

void WvSendOverviewCopy::clearCopyState()
{
    m_copyState.fill(0);
    Q_EMIT copyStateChanged();
}
