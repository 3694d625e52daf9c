#include "kvdcahierarchy.h"

KvDcaHierarchy::KvDcaHierarchy(QObject* parent)
    : QObject(parent)
    , m_dcaParent(8, false)
{
}

KvDcaHierarchy::~KvDcaHierarchy() = default;

void KvDcaHierarchy::setDcaParent(const QList<bool>& dcaParent)
{
    if (m_dcaParent == dcaParent)
        return;
    m_dcaParent = dcaParent;
    Q_EMIT dcaParentChanged(m_dcaParent);
}
