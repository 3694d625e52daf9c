#include "wvlibrarycommon.h"

#include "data/wvdatamanager.h"

WvLibraryCommon::WvLibraryCommon(int kind, WvDataManager* manager, QObject* parent)
    : QObject(parent ? parent : manager)
    , m_manager(manager)
    , m_kind(kind)
{
}

WvLibraryCommon::~WvLibraryCommon() = default;

void WvLibraryCommon::setSize(int size)
{
    if (size <= m_size)
        return;
    m_size = size;
    Q_EMIT sizeChanged();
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
