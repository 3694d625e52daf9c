// The module pool and module lookup.
#include "wvdatamanager.h"

#include <utility>

#include <QQmlPropertyMap>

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

// The key of a colour module's own property in the colour map.
QString colourKey(int index)
{
    if (index < 22)
        return QStringLiteral("mix") + QString::number(index + 1);
    if (index < 26)
        return QStringLiteral("fx") + QString::number(index - 21);
    return QStringLiteral("main");
}

} // namespace

WvResourcePool* WvDataManager::createResourcePool()
{
    // Runs as a member initialiser, so the pool exists before construct() and init().
    auto* pool = new WvResourcePool(this);
    auto* colourMap = new QQmlPropertyMap(this);
    m_moduleColorMap = colourMap;
    const QList<int>& chids = moduleColourChids();
    // Inserted at once: each single insert rebuilds the map's meta-object.
    QVariantHash colours;
    for (int i = 0; i < chids.size(); ++i) {
        const WvModule* module = pool->moduleByChid(chids.at(i));
        colours.insert(colourKey(i), module ? module->chColor() : 0);
    }
    colourMap->insert(colours);
    for (int i = 0; i < chids.size(); ++i) {
        WvModule* module = pool->moduleByChid(chids.at(i));
        const QString key = colourKey(i);
        if (!module)
            continue;
        connect(module, &WvModule::chColorChanged, colourMap,
                [colourMap, key](int colour) { colourMap->insert(key, colour); });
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
    // The rebuilds came before the end: their blocks first, then the modules' own changes.
    if (std::exchange(m_layerRebuildPending, false)) {
        emitDcaAndRoutersChanged();
        emitAllBlocksChanged();
    }
    WvModule::endBatch();
}

WvModule* WvDataManager::moduleByChid(int chid) const
{
    return m_resourcePool ? m_resourcePool->moduleByChid(chid) : nullptr;
}
