#include "wvsettings.h"

#include "data/wvdatamanager.h"
#include "library/wvsnapshot.h"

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
