// Layer blocks rebuild: every layer key's blocks from the fixed layers and the
// custom layers, the link flags and names of the pair modules, the meter markers,
// and the console's rebuild result that releases the held-back block signals.
#include "wvdatamanager.h"

#include <QDebug>
#include <QElapsedTimer>

#include "datadebugcategory.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvcustomlayer.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"

namespace {
constexpr int kNoChannel = 0xFFFF;
constexpr int kLayerKeys = 7;
constexpr int kDcaLayer = 5;
constexpr int kFirstCustomLayer = 6;
constexpr int kLastCustomLayer = 12;
constexpr int kChannels = 40;
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kLinkMixFirst = 39;
constexpr int kDcaFirst = 1536;
constexpr int kDcaCount = 8;

// A run of consecutive channel ids in a fixed layer: layer, first slot, count, first id.
struct Segment
{
    int layer;
    int slot;
    int count;
    int chid;
};

// CH n = n - 1, ST IN 256-257, FX RTN 512-515, MIX 768-789, MAIN 1024, DCA 1536-1543.
constexpr Segment kSixteenFader[] = {
    {0, 0, 16, 0},   {1, 0, 16, 16},  {2, 0, 8, 32},  {2, 8, 2, 256},   {2, 12, 4, 512},
    {3, 0, 16, 768}, {4, 0, 6, 784},  {4, 7, 1, 1024}, {5, 8, 8, 1536},
};
constexpr Segment kTwentyFourFader[] = {
    {0, 0, 24, 0},   {1, 0, 16, 24},   {1, 16, 2, 256}, {1, 20, 4, 512},
    {3, 0, 22, 768}, {3, 23, 1, 1024}, {5, 16, 8, 1536},
};

template <size_t N>
int lookup(const Segment (&table)[N], int layer, int slot)
{
    for (const Segment& s : table) {
        if (s.layer == layer && slot >= s.slot && slot < s.slot + s.count)
            return s.chid + slot - s.slot;
    }
    return kNoChannel;
}

int fixedLayerChid(int numScreens, int layer, int slot)
{
    return numScreens == 3 ? lookup(kTwentyFourFader, layer, slot) : lookup(kSixteenFader, layer, slot);
}

bool countsForMeter(const WvModule* module)
{
    if (!module || module->param(WvDid::KDID_Visible) == 0)
        return false;
    const int chid = module->chid();
    return chid != kNoChannel && !(chid >= kDcaFirst && chid < kDcaFirst + kDcaCount);
}

// Marker 4 for a channel in slot 3; otherwise one marker left (1, 2) and one right (5-7).
QList<bool> meterMarkers(const WvBlock* block, int layer)
{
    QList<bool> meters(WvBlock::kSlots, false);
    if (layer == kDcaLayer)
        return meters;
    if (countsForMeter(block->module(3))) {
        meters[4] = true;
        return meters;
    }
    for (int s : {0, 1}) {
        if (countsForMeter(block->module(s))) {
            meters[s + 1] = true;
            break;
        }
    }
    for (int s : {4, 5, 6}) {
        if (countsForMeter(block->module(s))) {
            meters[s + 1] = true;
            break;
        }
    }
    return meters;
}

// Default names of the pair modules, "CH 1" or "CH 1-2" with its right half
// linked: made once, not on every rebuild (a recall rebuilds).
struct PairNames
{
    QString ch[kChannels][2];
    QString mix[kMixes][2];
};

const PairNames& pairNames()
{
    static const PairNames names = [] {
        PairNames n;
        auto make = [](const QString& label, int index, bool left) {
            QString name = label + QString::number(index + 1);
            if (left)
                name += QLatin1Char('-') + QString::number(index + 2);
            return name;
        };
        for (int left : {0, 1}) {
            for (int r = 0; r < kChannels; ++r)
                n.ch[r][left] = make(QStringLiteral("CH "), r, left);
            for (int r = 0; r < kMixes; ++r)
                n.mix[r][left] = make(QStringLiteral("MIX "), r, left);
        }
        return n;
    }();
    return names;
}
} // namespace

int WvDataManager::layerSlotChid(int layer, int slot) const
{
    if (layer >= 0 && layer < kFirstCustomLayer)
        return fixedLayerChid(m_numScreens, layer, slot);
    if (layer >= kFirstCustomLayer && layer <= kLastCustomLayer) {
        const int custom = layer - kFirstCustomLayer;
        if (auto* c = qobject_cast<WvCustomLayer*>(m_customLayerAssign.value(custom)))
            return c->channelAt(slot);
    }
    return kNoChannel;
}

void WvDataManager::saveCustomLayerAssign()
{
    setAppRebuildLayer(true);
    QElapsedTimer elapsed;
    elapsed.start();

    for (int key = 0; key < kLayerKeys; ++key) {
        const int layer = m_layerKeyAssign.value(key, 13);
        for (int page = 0; page < m_numScreens; ++page) {
            // A screen the console fixed keeps the block of the layer key it was fixed on.
            if (m_lockedLayer.value(page, -1) == 0 && key == m_layerAtLock) {
                qCDebug(dataDebugCategory).noquote() << "りびるどcontinue" << key << page;
                continue;
            }
            WvBlock* b = block(key * m_numScreens + page);
            if (!b)
                continue;
            bool changed = b->setLayerKey(layer);
            QList<QObject*> strips = b->block();
            strips.resize(WvBlock::kSlots);
            bool empty = true;
            for (int s = 0; s < WvBlock::kSlots; ++s) {
                const int chid = layerSlotChid(layer, WvBlock::kSlots * page + s);
                if (chid != kNoChannel)
                    empty = false;
                auto* current = qobject_cast<WvModule*>(strips.at(s));
                if (current && current->chid() == chid)
                    continue;
                strips[s] = moduleByChid(chid);
                changed = true;
            }
            // Held back while the rebuild runs; the rebuild result announces every block.
            if (changed)
                b->setBlock(strips);
            b->setIsEmpty(empty);
        }
    }

    // Link flags, visibility and default names of the channel and mix modules.
    auto linkEntry = [this](int e) { return e >= 0 && e < m_linkList.size() && m_linkList.at(e); };
    auto markPair = [this](int chid, bool left, bool right, const QString (&names)[2]) {
        WvModule* module = moduleByChid(chid);
        if (!module || module->chid() != chid)
            return;
        module->setParamQuiet(WvDid::KDID_Link, left);
        module->setParamQuiet(WvDid::KDID_LinkedWithPrev, right);
        module->setParamQuiet(WvDid::KDID_Visible, !right);
        module->setStringValue(WvDid::KDID_ModuleName, names[left]);
    };
    const PairNames& names = pairNames();
    for (int r = 0; r < kChannels; ++r)
        markPair(r, r < kChannels - 1 && linkEntry(r), r > 0 && linkEntry(r - 1), names.ch[r]);
    for (int r = 0; r < kMixes; ++r)
        markPair(kMixFirst + r, r < kMixes - 1 && linkEntry(kLinkMixFirst + r),
                 r > 0 && linkEntry(kLinkMixFirst + r - 1), names.mix[r]);

    for (int key = 0; key < kLayerKeys; ++key) {
        for (int page = 0; page < m_numScreens; ++page) {
            if (WvBlock* b = m_blocks.value(key * m_numScreens + page))
                b->setMeters(meterMarkers(b, b->layerKey()));
        }
    }

    setAllChannelNames();
    setBlockData();
    qCDebug(dataDebugCategory).noquote() << "send KDID_AppResultOneRebuildLayer (remote)" << elapsed.elapsed() << "ms";
    m_rebuildUnannounced = true;
    ++m_rebuildResultsAwaited;
    requestReadDid(quint32(WvDid::KDID_AppResultOneRebuildLayer) << 16);
    flushReadRequests();
}

void WvDataManager::emitAllBlocksChanged()
{
    for (WvBlock* b : std::as_const(m_blocks)) {
        if (b)
            Q_EMIT b->blockChanged(b->block());
    }
}

void WvDataManager::emitDcaAndRoutersChanged()
{
    Q_EMIT dcaChanged(m_dcaList);
    if (m_router)
        Q_EMIT m_router->routersChanged(m_router->routers());
}
