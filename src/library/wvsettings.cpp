#include "wvsettings.h"

#include "data/wvdatamanager.h"
#include "library/wvsnapshot.h"
#include "did/wvdid.h"

WvSettings::WvSettings(WvDataManager* manager)
    : QObject(manager)
    , m_manager(manager)
{
}

WvSettings::~WvSettings() = default;

void WvSettings::setDataManager(WvDataManager* manager)
{
    m_manager = manager;
}

void WvSettings::setSnapshotListSize(int size)
{
    // A size from the console is bounded so a broken record cannot exhaust memory.
    size = qMin(size, kMaxSnapshots);
    if (size <= m_snapshots.size())
        return;
    while (m_snapshots.size() < size)
        m_snapshots.append(new WvSnapShot(this));
    Q_EMIT snapshotListChanged();
}

WvSnapShot* WvSettings::getSnapshot(int index) const
{
    if (index < 0 || index >= m_snapshots.size())
        return nullptr;
    return static_cast<WvSnapShot*>(m_snapshots.at(index));
}

void WvSettings::setRecallUndoRedo(int status)
{
    m_recallUndoRedo = status;
    Q_EMIT recallUndoRedoChanged(status);
}

void WvSettings::setEdit(bool edit)
{
    if (m_edit == edit)
        return;
    m_edit = edit;
    Q_EMIT editChanged();
}

void WvSettings::setLastSnapshotIndex(int index)
{
    if (m_lastSnapshotIndex == index)
        return;
    m_lastSnapshotIndex = index;
    Q_EMIT lastSnapshotIndexChanged();
}

void WvSettings::setRecallSnapshotIndex(int index)
{
    if (index < -1 || index >= m_snapshots.size() || m_recallSnapshotIndex == index)
        return;
    m_recallSnapshotIndex = index;
    Q_EMIT recallSnapshotIndexChanged();
}

void WvSettings::setStoreSnapshotIndex(int index)
{
    if (index < 0 || index >= m_snapshots.size() || m_storeSnapshotIndex == index)
        return;
    m_storeSnapshotIndex = index;
    Q_EMIT storeSnapshotIndexChanged();
}

void WvSettings::setSnapshotPresetNum(int count)
{
    if (m_snapshotPresetNum == count)
        return;
    m_snapshotPresetNum = count;
    Q_EMIT snapshotPresetNumChanged();
}

void WvSettings::setCurrentSnapshotIndex(int index)
{
    if (index < 0 || index >= m_snapshots.size() || m_currentSnapshotIndex == index)
        return;
    m_currentSnapshotIndex = index;
    Q_EMIT currentSnapshotIndexChanged();
    if (m_manager)
        m_manager->sendUInt32(quint32(WvDid::KDID_AppSnapshotCurrentIndex) << 16, uint(index));
}

int WvSettings::pasteSnapshot(int source, int target, const QString& name)
{
    WvSnapShot* from = getSnapshot(source);
    WvSnapShot* to = getSnapshot(target);
    if (!from || !to)
        return -1;
    to->set_name(name);
    to->setComment(from->comment());
    to->setAttribute(from->attribute());
    to->setEmpty(from->empty());
    return 0;
}

void WvSettings::completePaste(int source)
{
    Q_EMIT pasteCompleted(source);
}

int WvSettings::deleteSnapshot(int index)
{
    WvSnapShot* entry = getSnapshot(index);
    if (!entry)
        return -1;
    entry->set_name(QString());
    entry->setComment(QString());
    entry->setAttribute(QString());
    entry->setEmpty(true);
    return 0;
}

void WvSettings::completeDelete()
{
    Q_EMIT deleteCompleted();
}

int WvSettings::renameSnapshot(int index, const QString& name)
{
    WvSnapShot* entry = getSnapshot(index);
    if (!entry || entry->lock())
        return -1;
    entry->set_name(name);
    return 0;
}

int WvSettings::changeSnapshotComment(int index, const QString& comment)
{
    WvSnapShot* entry = getSnapshot(index);
    if (!entry || entry->lock())
        return -1;
    entry->setComment(comment);
    return 0;
}

void WvSettings::setUndoRedoPending(int state, bool savedEdit)
{
    m_undoRedoPending = state;
    if (state == 1)
        m_savedEditUndo = savedEdit;
    else if (state == 2)
        m_savedEditRedo = savedEdit;
}
