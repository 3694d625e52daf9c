#include "wvdca.h"

#include "model/wvmodule.h"
#include "model/wvresourcepool.h"

WvDca::WvDca(int index, QObject* parent)
    : QObject(parent)
    , m_index(index)
{
}

WvDca::~WvDca() = default;

void WvDca::insert(int chid, bool status)
{
    m_table.insert(chid, status);
    setModuleFlag(chid, status);

    bool hasChild = status;
    if (!hasChild) {
        for (auto it = m_table.cbegin(); it != m_table.cend(); ++it) {
            if (it.value()) {
                hasChild = true;
                break;
            }
        }
    }
    if (hasChild != m_hasChild) {
        m_hasChild = hasChild;
        Q_EMIT hasChildChanged();
    }
}

QList<int> WvDca::list() const
{
    QList<int> ids;
    for (auto it = m_table.cbegin(); it != m_table.cend(); ++it) {
        if (it.value())
            ids.append(it.key());
    }
    return ids;
}

void WvDca::setModuleFlag(int chid, bool status)
{
    // The data manager owns the module pool as a direct child.
    QObject* owner = parent();
    WvResourcePool* pool =
        owner ? owner->findChild<WvResourcePool*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    WvModule* module = pool ? pool->moduleByChid(chid) : nullptr;
    if (!module)
        return;
    switch (m_index) {
    case 0: module->setDcaAsgn01(status); break;
    case 1: module->setDcaAsgn02(status); break;
    case 2: module->setDcaAsgn03(status); break;
    case 3: module->setDcaAsgn04(status); break;
    case 4: module->setDcaAsgn05(status); break;
    case 5: module->setDcaAsgn06(status); break;
    case 6: module->setDcaAsgn07(status); break;
    case 7: module->setDcaAsgn08(status); break;
    default: break;
    }
}
