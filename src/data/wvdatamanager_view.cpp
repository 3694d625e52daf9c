// The data manager's side of the view framework: the view manager and the
// locked-key popups, page-change requests, module values for the view models,
// encoder LEDs and the flags the navigation reads.
#include "wvdatamanager.h"

#include <QDebug>
#include <QQmlApplicationEngine>

#include "app/printsegdebug.h"
#include "data/didreadings.h"
#include "app/processobjects.h"
#include "dante/kvexternaldante.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvchannels.h"
#include "model/wvmodule.h"
#include "names/kvlayersetup.h"
#include "names/kvnames.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "surface/wvmetermanager.h"
#include "view/wvlockedpopupmanager.h"
#include "view/wvviewmanager.h"

namespace {

// Panel-lock item -> lock type of the popup; -1 for items without a popup.
constexpr int kLockTypeByItem[] = {0, -1, 1, -1, 11, 12, -1, 6, 7, 14, -1, 13, 5, 9, 10, 15, 8};

} // namespace

// ---------------------------------------------------------------------------
// Flags and properties read by the navigation

void WvDataManager::set_blockIndexes(const QList<int>& blockIndexes)
{
    if (m_blockIndexes == blockIndexes)
        return;
    m_blockIndexes = blockIndexes;
    Q_EMIT blockIndexesChanged(m_blockIndexes);
}

void WvDataManager::set_meterScreenKeep(bool keep)
{
    if (m_meterScreenKeep == keep)
        return;
    m_meterScreenKeep = keep;
    Q_EMIT meterScreenKeepChanged(keep);
}

void WvDataManager::set_fullscreenMode(bool mode)
{
    if (m_fullscreenMode == mode)
        return;
    m_fullscreenMode = mode;
    Q_EMIT fullscreenModeChanged(mode);
    if (!mode && m_viewManager)
        m_viewManager->setIsFullscreen(false);
}

void WvDataManager::set_isDcaSpillOverOn(bool on)
{
    if (m_isDcaSpillOverOn == on)
        return;
    m_isDcaSpillOverOn = on;
    Q_EMIT isDcaSpillOverOnChanged();
}

// ---------------------------------------------------------------------------
// Modules

WvModule* WvDataManager::moduleFromModuleIndex(int position) const
{
    const int block = position / WvBlock::kSlots;
    const int slot = position % WvBlock::kSlots;
    if (position >= m_numScreens * 7 * WvBlock::kSlots)
        return qobject_cast<WvModule*>(mainLRModule());
    if (position >= 0 && !m_isDcaSpillOverOn) {
        if (const WvBlock* b = (block < m_blocks.size()) ? m_blocks.at(block) : nullptr) {
            if (WvModule* module = b->module(slot))
                return module;
        } else {
            printSegDebug(QStringLiteral("WvModule* WvDataManager::moduleFromModuleIndex(int) const"),
                          QStringLiteral("WvBlock invalid"), QString::number(block));
        }
    } else if (position >= 0 && position < m_numScreens * WvBlock::kSlots && block < m_dcaSpillBlocks.size()) {
        if (const WvBlock* b = m_dcaSpillBlocks.at(block)) {
            if (WvModule* module = b->module(slot))
                return module;
        }
    }
    // Anything else is the no-assign module, never null.
    return moduleByChid(0xFFFF);
}

// ---------------------------------------------------------------------------
// Page changes


// ---------------------------------------------------------------------------
// Locked keys

void WvDataManager::handleLockedKeyPressed(WvKeyHandler::eKeyLockType type)
{
    const int item = int(type);
    if (!DidReading::indexIn(item, qsizetype(std::size(kLockTypeByItem))) || kLockTypeByItem[item] < 0)
        return;
    if (m_lockedPopupManager)
        m_lockedPopupManager->lockedKeyPressed(kLockTypeByItem[item]);
}
