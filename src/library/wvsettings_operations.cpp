// Store, recall and undo of the snapshot manager as the data manager's
// snapshot commands call them offline, and the searches of the user keys.
#include "wvsettings.h"

#include "wvsnapshot.h"

#include <QDebug>

#include "data/wvdatamanager.h"

namespace {
constexpr int kUserEntries = 128;
} // namespace

bool WvSettings::isSnapshotNameUnique(const QString& name, int index) const
{
    for (int i = 0; i < m_snapshots.size(); ++i) {
        const auto* entry = qobject_cast<const WvSnapShot*>(m_snapshots.at(i));
        if (i != index && entry && !entry->empty() && entry->name() == name)
            return false;
    }
    return true;
}

QString WvSettings::makeStoreSnapshotName(int index)
{
    const WvSnapShot* entry = getSnapshot(index);
    const QString name = entry && !entry->empty() && !entry->name().isEmpty()
                             ? entry->name()
                             : QStringLiteral("USER KEY %1").arg(index + 1, 3, 10, QLatin1Char('0'));
    if (!isSnapshotNameUnique(name, index))
        return name;
    m_pendingStoreName = name;
    return QString();
}

int WvSettings::storeSnapshot(int index)
{
    WvSnapShot* entry = getSnapshot(index);
    if (!entry || entry->lock())
        return -1;
    entry->set_name(m_pendingStoreName);
    entry->setEmpty(false);
    return 0;
}

int WvSettings::recallSnapshot(int index)
{
    const WvSnapShot* entry = getSnapshot(index);
    if (!entry || entry->empty())
        return -1;
    setRecallSnapshotIndex(index);
    setRecallUndoRedo(1);
    // Offline the entry's file is the recalled state.
    if (m_manager && m_manager->isConsoleLinkOffline() && recallSnapshotPrivate(index) != 0)
        qDebug() << "recallSnapshot" << index << "no snapshot file";
    return 0;
}

int WvSettings::recallUndoSnapshot()
{
    if (m_recallUndoRedo != 1)
        return -1;
    setRecallUndoRedo(2);
    return 0;
}

int WvSettings::recallRedoSnapshot()
{
    if (m_recallUndoRedo != 2)
        return -1;
    setRecallUndoRedo(1);
    return 0;
}

int WvSettings::storedSnapshotFrom(int step) const
{
    const int count = qMin(kUserEntries, int(m_snapshots.size()));
    if (count == 0)
        return -1;
    int index = m_currentSnapshotIndex;
    for (int n = 0; n < count; ++n) {
        index = ((index + step) % count + count) % count;
        const auto* entry = qobject_cast<const WvSnapShot*>(m_snapshots.at(index));
        if (entry && !entry->empty())
            return index;
    }
    return -1;
}

int WvSettings::nextStoredSnapshotIndex() const
{
    return storedSnapshotFrom(1);
}

int WvSettings::previousStoredSnapshotIndex() const
{
    return storedSnapshotFrom(-1);
}
