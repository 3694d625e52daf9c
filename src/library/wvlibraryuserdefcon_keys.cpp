// What the user keys ask of the user-defined-control library.
#include "wvlibraryuserdefcon.h"

#include "wvsnapshot.h"

namespace {
constexpr int kUserEntries = 128;
} // namespace

int WvLibraryUserDefCon::presetCount() const
{
    int count = 0;
    for (int i = kUserEntries; i < entries().size(); ++i) {
        const WvSnapShot* e = entry(i);
        if (e && e->preset())
            ++count;
    }
    return count;
}

// Walks the user entries from `start` (not looked at) and stops when it comes
// back to the last recalled entry.
int WvLibraryUserDefCon::storedFrom(int start, int step) const
{
    int index = start;
    for (int n = 0; n < kUserEntries; ++n) {
        index = ((index + step) % kUserEntries + kUserEntries) % kUserEntries;
        if (index == m_lastUdcLibIndex)
            return -1;
        const WvSnapShot* e = entry(index);
        if (e && !e->empty())
            return index;
    }
    return -1;
}

int WvLibraryUserDefCon::nextStoredIndex() const
{
    // Past the user entries the walk continues at 0.
    return storedFrom(m_lastUdcLibIndex >= kUserEntries ? -1 : m_lastUdcLibIndex, 1);
}

int WvLibraryUserDefCon::previousStoredIndex() const
{
    return storedFrom(qMin(m_lastUdcLibIndex, kUserEntries), -1);
}

void WvLibraryCommon::setRestoreListPosition(int index)
{
    // The list shows eight rows; the chosen entry sits fourth from the top.
    const int position = qMax(0, qMin(index - 3, int(m_entries.size()) - 8));
    if (m_restoreListPosition == position)
        return;
    m_restoreListPosition = position;
    Q_EMIT restoreListPositionChanged();
}
