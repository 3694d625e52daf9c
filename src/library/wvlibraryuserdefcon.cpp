#include "wvlibraryuserdefcon.h"

WvLibraryUserDefCon::WvLibraryUserDefCon(WvDataManager* manager, QObject* parent)
    : WvLibraryCommon(0, manager, parent)
{
    setFileKind(10);
}

WvLibraryUserDefCon::~WvLibraryUserDefCon() = default;

void WvLibraryUserDefCon::setLastUndoRedoParameter(const QList<bool>& flags)
{
    if (m_lastUndoRedoParameter == flags)
        return;
    m_lastUndoRedoParameter = flags;
    Q_EMIT lastUndoRedoParameterChanged();
}

void WvLibraryUserDefCon::setParameterSafe(int index, bool safe)
{
    if (index < 0 || index >= m_parameterSafe.size() || m_parameterSafe.at(index) == safe)
        return;
    m_parameterSafe[index] = safe;
    Q_EMIT parameterSafeChanged();
}

void WvLibraryUserDefCon::setLastUdcLibIndex(int index)
{
    m_lastUdcLibIndex = index;
}
