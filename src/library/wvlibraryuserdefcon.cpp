#include "wvlibraryuserdefcon.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/kvstatusoutgrpassign.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserkey.h"

WvLibraryUserDefCon::WvLibraryUserDefCon(WvDataManager* manager, QObject* parent)
    : WvLibraryCommon(0, manager, parent)
{
    setFileKind(10);
    undoBuffer.create(this);
}

void WvLibraryUserDefCon::ControlSet::create(QObject* parent)
{
    for (int k = 0; k < kKeys; ++k)
        userKeys.append(new WvUserKey(k >= 18, parent));
    footSw = new WvKeyAssign(parent);
    for (int p = 0; p < kGpios; ++p) {
        gpioIn.append(new WvKeyAssign(parent));
        gpioOut.append(new WvKeyAssign(parent));
    }
    muteGroups = new KvStatusOutGrpAssign(parent);
    soloGroups = new KvStatusOutGrpAssign(parent);
}

QString WvLibraryUserDefCon::fileTag(int subKind) const
{
    Q_UNUSED(subKind)
    return QStringLiteral("UDC");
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
