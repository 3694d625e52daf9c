// The module pool and module lookup.
#include "wvdatamanager.h"

#include "model/wvresourcepool.h"

WvResourcePool* WvDataManager::createResourcePool()
{
    // Runs as a member initialiser, so the pool exists before construct() and init().
    return new WvResourcePool(this);
}

WvModule* WvDataManager::moduleByChid(int chid) const
{
    return m_resourcePool ? m_resourcePool->moduleByChid(chid) : nullptr;
}
