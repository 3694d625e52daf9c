#include "wvlibrarycommon.h"

#include "data/wvdatamanager.h"
#include "library/wvsnapshot.h"

WvLibraryCommon::WvLibraryCommon(int kind, WvDataManager* manager, QObject* parent)
    : QObject(parent ? parent : manager)
    , m_manager(manager)
    , m_kind(kind)
{
}

WvLibraryCommon::~WvLibraryCommon() = default;

void WvLibraryCommon::setSize(int size)
{
    // A size from the console is bounded so a broken record cannot exhaust memory.
    size = qMin(size, kMaxEntries);
    if (size <= m_size)
        return;
    m_size = size;
    while (m_entries.size() < size)
        m_entries.append(new WvSnapShot(this));
    Q_EMIT sizeChanged();
    Q_EMIT entriesChanged();
}

WvSnapShot* WvLibraryCommon::entry(int index) const
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return static_cast<WvSnapShot*>(m_entries.at(index));
}

void WvLibraryCommon::setUndoOrRedo(int value)
{
    if (m_undoOrRedo == value)
        return;
    m_undoOrRedo = value;
    Q_EMIT undoOrRedoChanged();
}

void WvLibraryCommon::setUndoRedoChannelId(int chid)
{
    if (m_undoRedoChannelId == chid)
        return;
    m_undoRedoChannelId = chid;
    Q_EMIT undoRedoChannelIdChanged();
}
