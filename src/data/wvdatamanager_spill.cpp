// One screen's fader page and the DCA spill: while a DCA is spilled each screen
// shows a block made of the DCA's member channels instead of its layer block.
#include "wvdatamanager.h"

#include <QDebug>
#include <QElapsedTimer>

#include "did/didaddress.h"
#include "model/wvblock.h"
#include "model/wvdca.h"
#include "model/wvmodule.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
constexpr int kNoChid = 0xFFFF;
constexpr int kDcaCount = 8;
constexpr int kDcaFirst = 1536;
constexpr int kSpillOff = 255;
constexpr int kLinkMixFirst = 39;
const QString kSpillSignature = QStringLiteral("void WvDataManager::setDcaSpillOver(quint16)");

// Channel-type order of a spill: CH 1-40, ST IN 1-2, FX RTN 1-4, MIX 1-22,
// MAIN, FX send 1-4, DCA 1-8.
struct ChidRange {
    int first;
    int count;
};
constexpr ChidRange kSpillOrder[] = {{0, 40}, {256, 2}, {512, 4}, {768, 22}, {1024, 1}, {1280, 4}, {1536, 8}};
} // namespace

void WvDataManager::updatePage(int screenIndex, int blockIndex)
{
    if (screenIndex < 0 || screenIndex >= m_blockIndexes.size()) {
        qDebug() << "updatePage: no screen" << screenIndex;
        return;
    }
    m_blockIndexes[screenIndex] = blockIndex;
    Q_EMIT blockIndexesChanged(m_blockIndexes);
    setBlockData();
}

void WvDataManager::fillDcaSpillIds(int dcaIndex, QList<int>& ids) const
{
    const auto* dca = qobject_cast<const WvDca*>(m_dcaList.value(dcaIndex));
    const int wanted = int(ids.size());
    int n = 0;
    for (const ChidRange& range : kSpillOrder) {
        for (int chid = range.first; chid < range.first + range.count && dca && n < wanted; ++chid) {
            if (!dca->value(chid))
                continue;
            // The right half of a linked pair is shown by its left half.
            if (chid >= 1 && chid < 40 && m_linkList.value(chid - 1, false))
                continue;
            const int mix = chid - 768;
            if (mix >= 1 && mix < 22 && m_linkList.value(kLinkMixFirst - 1 + mix, false))
                continue;
            ids[n++] = chid;
        }
    }
}

void WvDataManager::setDcaSpillOver(quint16 dcaIndex)
{
    QElapsedTimer elapsed;
    elapsed.start();
    qDebug().noquote() << kSpillSignature << "start";
    set_dcaSpillOver(int(dcaIndex));

    QList<int> ids(m_numScreens * WvBlock::kSlots, kNoChid);
    fillDcaSpillIds(int(dcaIndex), ids);

    for (int s = 0; s < m_numScreens && s < m_dcaSpillBlocks.size(); ++s) {
        WvBlock* block = m_dcaSpillBlocks.at(s);
        if (!block)
            continue;
        QList<QObject*> modules = block->block();
        modules.resize(WvBlock::kSlots, nullptr);
        bool dirty = false;
        for (int j = 0; j < WvBlock::kSlots; ++j) {
            const int chid = ids.at(WvBlock::kSlots * s + j);
            const auto* current = qobject_cast<const WvModule*>(modules.at(j));
            if (current && current->chid() == chid)
                continue;
            modules[j] = moduleByChid(chid);
            dirty = true;
        }
        if (dirty) {
            qDebug().noquote() << kSpillSignature << "is dirty." << s;
            block->setBlock(modules);
        }
    }
    if (m_isDcaSpillOverOn)
        setBlockData();
    qDebug().noquote() << kSpillSignature << "end" << elapsed.elapsed() << "ms";
}

void WvDataManager::setDcaSpills(bool state, ushort dcaIndex, bool toRtos)
{
    // Several requests in one pass of the event loop: the last one wins.
    m_pendingSpill = PendingSpill{state, int(dcaIndex), toRtos};
    QMetaObject::invokeMethod(this, &WvDataManager::setDcaSpillsPrivate, Qt::QueuedConnection);
}

void WvDataManager::setDcaSpills(bool state, ushort dcaIndex)
{
    setDcaSpills(state, dcaIndex, true);
}

void WvDataManager::setDcaSpillsPrivate()
{
    const PendingSpill request = m_pendingSpill;
    if (request.state == m_isDcaSpillOverOn && request.index == m_dcaSpillOver)
        return;
    if (request.state && request.index >= 0 && request.index < kDcaCount) {
        if (request.toRtos)
            sendUInt8(address(WvDid::KDID_DCASpillOverMode, 0), request.index);
        setDcaSpillOver(quint16(request.index));
        if (!m_isDcaSpillOverOn) {
            set_isDcaSpillOverOn(true);
            setBlockData();
        }
        if (m_viewManager)
            m_viewManager->checkChannelDcaSpill();
        return;
    }
    if (request.toRtos)
        sendUInt8(address(WvDid::KDID_DCASpillOverMode, 0), kSpillOff);
    if (m_isDcaSpillOverOn) {
        set_isDcaSpillOverOn(false);
        setBlockData();
    }
}

void WvDataManager::respillOnDcaChange()
{
    if (m_isDcaSpillOverOn && m_dcaSpillOver >= 0)
        setDcaSpillOver(quint16(m_dcaSpillOver));
}

void WvDataManager::resetScreensShowingChannel(int chid)
{
    for (const WvBlock* block : std::as_const(m_dcaSpillBlocks)) {
        for (int j = 0; block && j < WvBlock::kSlots; ++j) {
            const WvModule* module = block->module(j);
            if (module && module->chid() == chid)
                return;
        }
    }
    if (!m_viewManager)
        return;
    for (int s = 0; s < m_numScreens; ++s) {
        if (!WvViewManager::isEditView(m_viewManager->currentView(s)) || m_viewManager->currentChannelId(s) != chid)
            continue;
        QObject* view = m_mainViews.isEmpty() ? nullptr : m_mainViews.first().data();
        if (!view) {
            qDebug() << "mainview object can't be found";
            continue;
        }
        QMetaObject::invokeMethod(view, "resetHomeScreen", Q_ARG(QVariant, s));
    }
}

int WvDataManager::setDcaAssign(int dcaNumber, int chid, bool assigned)
{
    if (dcaNumber < 1 || dcaNumber > kDcaCount)
        return -1;
    auto* group = qobject_cast<WvDca*>(m_dcaList.value(dcaNumber - 1));
    if (!group)
        return -1;
    group->insert(chid, assigned);
    Q_EMIT dcaChanged(m_dcaList);
    if (!assigned && m_isDcaSpillOverOn && dcaNumber == m_dcaSpillOver + 1)
        resetScreensShowingChannel(chid);
    if (chid >= kDcaFirst && chid < kDcaFirst + kDcaCount)
        rebuildDcaHierarchy();
    return 0;
}
