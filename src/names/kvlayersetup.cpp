#include "kvlayersetup.h"

KvLayerSetup::KvLayerSetup(QObject* parent)
    : QObject(parent)
{
}

KvLayerSetup::~KvLayerSetup() = default;

void KvLayerSetup::setMaster(int chid)
{
    if (m_master == chid)
        return;
    m_master = chid;
    Q_EMIT masterChanged(chid);
}
