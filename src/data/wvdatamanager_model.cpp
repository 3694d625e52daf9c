// The module pool and module lookup.
#include "wvdatamanager.h"

#include "model/wvchannels.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"

namespace {

// The modules whose colours the window shows for all screens.
QList<int> colourChids()
{
    QList<int> ids;
    for (int i = 0; i < 22; ++i)
        ids.append(WvChannels::KCHID_MIX01 + i);
    for (int i = 0; i < 4; ++i)
        ids.append(WvChannels::KCHID_FXRTN1 + i);
    ids.append(WvChannels::KCHID_MainLR);
    return ids;
}

const QList<int>& moduleColourChids()
{
    static const QList<int> ids = colourChids();
    return ids;
}

} // namespace

WvResourcePool* WvDataManager::createResourcePool()
{
    // Runs as a member initialiser, so the pool exists before construct() and init().
    auto* pool = new WvResourcePool(this);
    for (int chid : moduleColourChids()) {
        if (WvModule* module = pool->moduleByChid(chid))
            connect(module, &WvModule::chColorChanged, this, &WvDataManager::moduleColorsChanged);
    }
    return pool;
}

QVariantList WvDataManager::moduleColors() const
{
    QVariantList colours;
    colours.reserve(moduleColourChids().size());
    for (int chid : moduleColourChids()) {
        const WvModule* module = moduleByChid(chid);
        colours.append(module ? module->chColor() : 0);
    }
    return colours;
}

void WvDataManager::openModuleBatch()
{
    if (m_moduleBatchOpen)
        return;
    m_moduleBatchOpen = true;
    WvModule::beginBatch();
}

void WvDataManager::closeModuleBatch()
{
    if (!m_moduleBatchOpen)
        return;
    m_moduleBatchOpen = false;
    WvModule::endBatch();
}

WvModule* WvDataManager::moduleByChid(int chid) const
{
    return m_resourcePool ? m_resourcePool->moduleByChid(chid) : nullptr;
}
