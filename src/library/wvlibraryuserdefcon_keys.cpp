// What the user keys ask of the user-defined-control library.
#include "wvlibraryuserdefcon.h"

#include "wvsnapshot.h"

namespace {
constexpr int kUserEntries = 128;
} // namespace

void WvLibraryUserDefCon::setPresetCount(int count)
{
    if (m_presetCount == count)
        return;
    m_presetCount = count;
    Q_EMIT presetCountChanged();
}

int WvLibraryUserDefCon::storedFrom(int step) const
{
    const int count = qMin(kUserEntries, int(entries().size()));
    if (count == 0)
        return -1;
    int index = m_lastUdcLibIndex;
    for (int n = 0; n < count; ++n) {
        index = ((index + step) % count + count) % count;
        const WvSnapShot* e = entry(index);
        if (e && !e->empty())
            return index;
    }
    return -1;
}

int WvLibraryUserDefCon::nextStoredIndex() const
{
    return storedFrom(1);
}

int WvLibraryUserDefCon::previousStoredIndex() const
{
    return storedFrom(-1);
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
