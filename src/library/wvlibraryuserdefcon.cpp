#include "wvlibraryuserdefcon.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"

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
    const int value = qBound(0, index, int(entries().size()));
    if (m_lastUdcLibIndex == value)
        return;
    m_lastUdcLibIndex = value;
    Q_EMIT lastUdcLibIndexChanged();
    if (m_manager)
        m_manager->sendInt32(DidAddress::address(WvDid::KDID_LastUdcLibNo, 0), value);
}
